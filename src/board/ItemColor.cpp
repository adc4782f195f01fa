/*
 * Converts colours to and from their text, and to the colour they are drawn in. Names are found by
 * position in `allColors`, not by enum value.
 */
#include "board/ItemColor.h"

#include <fmt/format.h>

namespace pawlora {

std::string_view ColorName(ItemColor color) {
    // Must keep the order of `allColors`. Unknown has the value 100 but stands at position 6, so
    // the value itself cannot be the index. A value outside the list gives position 9, and `at`
    // throws.
    constexpr std::array<std::string_view, ItemColorUtils::allColors.size()> names{
        "Red", "Green", "Blue", "Yellow", "Purple", "Orange", "Unknown", "Uncolored", "Universal"};
    return names.at(std::ranges::find(ItemColorUtils::allColors, color) - ItemColorUtils::allColors.begin());
}

ItemColor ParseItemColor(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone becomes empty here, matches nothing and throws below. " 2\n" becomes
    // "2" and gives Blue.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    for (const ItemColor color : ItemColorUtils::allColors) {
        if (text == ColorName(color) || text == std::to_string(static_cast<int>(color))) return color;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
}

engine::Color RealColors::Get(ItemColor color) {
    switch (color) {
        case ItemColor::Red: return {0.85f, 0.11f, 0, 1};
        case ItemColor::Green: return {0.59f, 0.90f, 0.09f, 1};
        case ItemColor::Blue: return {0.04f, 0.41f, 0.99f, 1};
        case ItemColor::Yellow: return {1, 0.84f, 0, 1};
        case ItemColor::Purple: return {0.95f, 0.09f, 0.98f, 1};
        case ItemColor::Orange: return {1, 0.39f, 0, 1};
        default: return {1, 1, 1, 1};
    }
}

}  // namespace pawlora
