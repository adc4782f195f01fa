#pragma once

#include "engine/core/SignalBus.h"

namespace engine {
class StoredSettings;
}

namespace pawlora {

/// Reports, once, that the player is still playing a week after the first launch.
class AppsFlyerAnalyticsContainer {
public:
    static constexpr int NUMBER_OF_DAYS = 7;

    AppsFlyerAnalyticsContainer(engine::SignalBus& signals, engine::StoredSettings& settings)
        : _signals(signals), _settings(settings) {}

    /// Called at every pass through the first loading screen.
    void CheckConditions();

private:
    engine::SignalBus& _signals;
    engine::StoredSettings& _settings;
};

}  // namespace pawlora
