#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Reads "540x960". Absent unless both sides are between 16 and 8192.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

/// Maps the canvas (origin at the centre, y up) onto a window (origin at the top left, y down). The whole design area
/// is always visible, and the canvas grows along one axis to fill the window.
class Viewport {
public:
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;

    explicit Viewport(PixelSize window);

    float PixelsPerUnit() const { return _pixelsPerUnit; }

    Vec2 ToWindow(Vec2 point) const {
        return {_centre.x + point.x * _pixelsPerUnit, _centre.y - point.y * _pixelsPerUnit};
    }
    Vec2 ToCanvas(Vec2 pixel) const { return Vec2(pixel.x - _centre.x, _centre.y - pixel.y) / _pixelsPerUnit; }

private:
    Vec2 _centre;
    float _pixelsPerUnit;
};

}  // namespace engine
