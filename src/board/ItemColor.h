#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"

namespace pawlora {

enum class ItemColor {
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    Orange,
    Unknown = 100,  ///< Not chosen yet: the session chooses.
    Uncolored,
    Universal,  ///< Matches every colour.
};

namespace ItemColorUtils {

inline constexpr std::array physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array allColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                      ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                      ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

}  // namespace ItemColorUtils

constexpr bool IsPhysicalColor(ItemColor color) {
    return static_cast<unsigned>(color) < 100;
}
constexpr bool IsUnknown(ItemColor color) {
    return color == ItemColor::Unknown;
}
constexpr bool IsColored(ItemColor color) {
    return IsPhysicalColor(color) || IsUnknown(color);
}
constexpr bool IsUniversalColor(ItemColor color) {
    return color == ItemColor::Universal;
}
constexpr bool IsMatchableColor(ItemColor color) {
    return IsPhysicalColor(color) || IsUniversalColor(color);
}

constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
    return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

/// "Red", "Green" and so on, as levels and saved sessions spell them.
std::string_view ColorName(ItemColor color);
/// Reads a colour's name or number. Throws on anything else, so that no stray value indexes a table of colours.
ItemColor ParseItemColor(std::string_view text);

namespace RealColors {

/// What a physical colour is drawn in; white for the others.
engine::Color Get(ItemColor color);

}  // namespace RealColors

}  // namespace pawlora
