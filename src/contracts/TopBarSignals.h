#pragma once

#include "contracts/ChestType.h"

namespace pawlora {

enum class TopBarPanelVisibleType { Show, Hide, DontChange };

struct ShowTopBarPanelSignal {
    TopBarPanelVisibleType IsCurrencyContainerShown = TopBarPanelVisibleType::Show;
    TopBarPanelVisibleType IsAnimalChestShown = TopBarPanelVisibleType::Show;
    TopBarPanelVisibleType IsStarChestShown = TopBarPanelVisibleType::Show;
    TopBarPanelVisibleType IsSettingsShown = TopBarPanelVisibleType::Show;
    bool AnimateTransition = false;
};

struct HideTopBarPanelSignal {
    bool AnimateTransition = false;
};

struct TopBarPanelChestVisibleSignal {
    TopBarPanelVisibleType IsChestShown = TopBarPanelVisibleType::Show;
    bool IsAnimated = false;
    pawlora::ChestType ChestType{};
};

/// Whether the top bar is drawn over the dark overlay behind a window, or under it.
struct TopBarPanelOverlayPositionSignal {
    bool IsAboveOverlay = false;
};

struct ActivateSettingsTopBarPanelSignal {
    bool IsActive = false;
};

/// The counters show the player's resources only when told to, so that a reward can fly in first.
struct UpdateCountersSignal {};

}  // namespace pawlora
