#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextStyle;

struct RichCharacter {
    char32_t Code = 0;
    float Scale = 1;
    /// These two stand in for the label's own.
    std::optional<Color> Tint;
    const TextStyle* Style = nullptr;
};

using RichText = std::vector<RichCharacter>;

/// Understands <color=#RRGGBB>, <size=75%> and <material=StyleName>, which nest and close with </color> and so on.
/// Anything else in angle brackets is ordinary text.
RichText ParseRichText(std::string_view text);
/// Takes every character as it stands.
RichText ParsePlainText(std::string_view text);

}  // namespace engine
