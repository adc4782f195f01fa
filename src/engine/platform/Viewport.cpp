/*
 * Reads window sizes from text and works out the centre and scale that both of Viewport's mappings
 * share.
 */
#include "engine/platform/Viewport.h"

#include <charconv>

namespace engine {

namespace {

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must end where the text does, so "540x960x2" fails on its second side, "960x2".
    if (error != std::errc() || end != text.data() + text.size() || side < 16 || side > 8192) return std::nullopt;
    return side;
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// A 540x960 window has its centre at (270, 480) and a scale of 2 * min(270 / 1080, 480 / 1920) =
// 0.5. A side below 1 counts as 1, so ToCanvas does not divide by zero.
Viewport::Viewport(PixelSize window)
    : _centre(Vec2(std::max(window.Width, 1), std::max(window.Height, 1)) / 2.0f),
      _pixelsPerUnit(2 * std::min(_centre.x / DesignWidth, _centre.y / DesignHeight)) {}

}  // namespace engine
