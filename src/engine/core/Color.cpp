/*
 * Reads a hex colour by packing it into 32 bits, red highest, and splitting these into channels.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Geometry.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is not a hex digit.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "FF8000" becomes FF8000FF, which is opaque.
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
