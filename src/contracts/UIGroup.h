#pragma once

#include <cstdint>
#include <string_view>

namespace pawlora {

/// Tags the things on screen that are darkened, or pointed at, together. Values combine into masks.
enum class UIGroup : std::uint32_t {
    None = 0,
    Background = 1U << 0,
    BOARD_SlotContent = 1U << 1,
    BOARD_Ingredient = 1U << 2,
    BottomBar = 1U << 3,
    POWERUPS_Button_0 = 1U << 4,
    POWERUPS_Button_1 = 1U << 5,
    POWERUPS_Button_2 = 1U << 6,
    POWERUPS_WholePanel = 1U << 7,
    POWERUPS_Elixir = 1U << 8,
    POWERUPS_EnergyBar = 1U << 9,
    RESULT_MapButton = 1U << 10,
    RESULT_WholePanel = 1U << 11,
    TopBar = 1U << 12,
    HOME_QuickPlayButton = 1U << 13,
    CHEST_StarChestOpenButton = 1U << 14,
    CHEST_AnimalChestOpenButton = 1U << 15,
    COLLECTION_LevelUpButton = 1U << 16,
    METAHOME_CollectionButton = 1U << 17,
    METAHOME_HorizontalToggles = 1U << 18,
    COLLECTION_CollectionElement = 1U << 19,
    COLLECTION_DetailedWindow = 1U << 20,
    POWERUPS_EnergyCounter = 1U << 21,
    COLLECTION_PetProgress = 1U << 22,
    COLLECTION_FreeUseEvery = 1U << 23,
    GAMEPLAY_MovesCounter = 1U << 24,
    Everything = (1U << 25) - 1,
};

constexpr UIGroup operator|(UIGroup a, UIGroup b) {
    return static_cast<UIGroup>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr UIGroup operator&(UIGroup a, UIGroup b) {
    return static_cast<UIGroup>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

/// Every group but those given.
constexpr UIGroup operator~(UIGroup groups) {
    return static_cast<UIGroup>(~static_cast<std::uint32_t>(groups)) & UIGroup::Everything;
}

/// Whether every flag of `group` is in `mask`. `None` lies inside any mask.
constexpr bool LiesInside(UIGroup group, UIGroup mask) {
    return (mask & group) == group;
}

/// In a template: `group="TopBar"`, or several as `group="TopBar | BottomBar"`.
void ParseField(std::string_view text, UIGroup& value);

}  // namespace pawlora
