#pragma once

#include <string_view>

#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;

/// The marketing partners count the press as the "view" and the finished video as the "click", not the reverse.
class AdAnalytics {
public:
    AdAnalytics(engine::SignalBus& signals, PawloraLevelDataUtility& levels) : _signals(signals), _levels(levels) {}

    /// The double-rewards button was pressed. Call it before asking for the video.
    void SendAdButtonClickEvent();
    void SendOnVideoEndEvent(bool isComplete);
    /// The rewards have been doubled.
    void SendAdViewedEvent();

private:
    void SendEvent(const char* eventName, std::string_view prefix);

    engine::SignalBus& _signals;
    PawloraLevelDataUtility& _levels;
};

}  // namespace pawlora
