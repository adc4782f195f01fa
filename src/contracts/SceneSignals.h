#pragma once

#include "contracts/LevelData.h"

namespace pawlora {

/// Opens the gameplay scene on the next level of a chapter.
struct OpenGamplaySceneSignal {
    int Chapter = 0;
};

/// Opens the home scene without its pages.
struct OpenLobbySceneSignal {};

/// Opens the home scene with all its pages, turned to the map.
struct OpenMapSceneSignal {};

/// The screen between two scenes has come up.
struct OnLoadingSceneSignal {};

/// Turns the map to a level and offers to play it.
struct QuickPlaySignal {
    LevelData Level{};
};

/// Leaves a won level for the map, by way of the rate-us window if it is due.
struct CheckRateUsWindowConditionsSignal {};

}  // namespace pawlora
