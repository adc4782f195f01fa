/*
 * Turns the text of a template attribute into a mask of UI groups. The text is split into names,
 * each name becomes the bit at its position in one table, and the bits are combined into the
 * result.
 */
#include "contracts/UIGroup.h"

#include "engine/core/Strings.h"

namespace pawlora {

namespace {

/// In the order of their bits.
constexpr std::string_view FlagNames[] = {
    "Background",
    "BOARD_SlotContent",
    "BOARD_Ingredient",
    "BottomBar",
    "POWERUPS_Button_0",
    "POWERUPS_Button_1",
    "POWERUPS_Button_2",
    "POWERUPS_WholePanel",
    "POWERUPS_Elixir",
    "POWERUPS_EnergyBar",
    "RESULT_MapButton",
    "RESULT_WholePanel",
    "TopBar",
    "HOME_QuickPlayButton",
    "CHEST_StarChestOpenButton",
    "CHEST_AnimalChestOpenButton",
    "COLLECTION_LevelUpButton",
    "METAHOME_CollectionButton",
    "METAHOME_HorizontalToggles",
    "COLLECTION_CollectionElement",
    "COLLECTION_DetailedWindow",
    "POWERUPS_EnergyCounter",
    "COLLECTION_PetProgress",
    "COLLECTION_FreeUseEvery",
    "GAMEPLAY_MovesCounter",
};
// Ties the length of the table to the mask: 25 names go with bits 0 to 24. A missing or extra name
// stops the build, but two names in swapped order do not.
static_assert(static_cast<std::uint32_t>(UIGroup::Everything) + 1 == 1U << std::size(FlagNames));

// The index is the bit, so "TopBar" at index 12 gives 1 << 12. The two names that are not single
// bits are handled first.
UIGroup GroupNamed(std::string_view name) {
    if (name == "None") return UIGroup::None;
    if (name == "Everything") return UIGroup::Everything;
    const auto found = std::ranges::find(FlagNames, name);
    if (found == std::end(FlagNames)) throw std::invalid_argument(fmt::format("no UI group is named {}", name));
    return static_cast<UIGroup>(1U << (found - std::begin(FlagNames)));
}

}  // namespace

void ParseField(std::string_view text, UIGroup& value) {
    const std::string names = engine::ReplaceAll(text, "|", " ");
    // Starts from an empty mask, so a text without names means `None`. An unknown name throws
    // midway and leaves the groups before it in `value`.
    value = UIGroup::None;
    for (const std::string_view name : engine::Words(names)) value = value | GroupNamed(name);
}

}  // namespace pawlora
