#pragma once

#include "engine/scene/Node.h"

namespace pawlora {

struct ShowPowerUpsPanelSignal {};
struct HidePowerUpsPanelSignal {};

/// Elixir has been bought, so more power-ups may be affordable.
struct ReloadPowerUpsPanelButtonsStatusSignal {};

/// The player is back from buying elixir for the selected power-up.
struct BackToPowerUpOverlayFromBuyEnergyWindowSignal {};

struct UnselectPowerUpsSignal {};

/// What the use of a power-up sends.
namespace PowerUpSignals {

struct AnalyticsSignal {
    int SelectedButtonIndex = 0;
};

struct PlayRandomActionAnimationSignal {};

struct DisplayMotivationalRoarPowerUpSignal {
    engine::Ref<engine::Node> PowerUpButtonTransform{};
    int AmountOfMovesToAdd = 0;
};

}  // namespace PowerUpSignals

}  // namespace pawlora
