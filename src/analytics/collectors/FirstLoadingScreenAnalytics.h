/*
 * Fires PREGAME_START with the action "play" on each call; nothing is remembered, so calling it
 * twice reports two starts.
 */
#pragma once

#include "contracts/AnalyticsSignal.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

class FirstLoadingScreenAnalytics {
public:
    explicit FirstLoadingScreenAnalytics(engine::SignalBus& signals) : _signals(signals) {}

    void SendPlayButtonInteraction() {
        _signals.Fire(
            AnalyticsSignal{AnalyticsEventName::PREGAME_START, AnalyticsEventCategory::Game, {{"Action", "play"}}});
    }

private:
    engine::SignalBus& _signals;
};

}  // namespace pawlora
