#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace Morvik::GameCore {

/// A gate that opens once per delay of wall-clock time.
class DelayedAccess {
public:
    explicit DelayedAccess(float delaySeconds, bool startClosed = false);

    bool GetAccess();
    void ResetTimer();

private:
    engine::TimeSpan _timeSpan;
    engine::DateTime _nextTime;
};

/// Ends once the predicate has held, without a break, for more than `delay` seconds of game time.
engine::Routine WaitWithDelay(std::function<bool()> predicate, float delay);

}  // namespace Morvik::GameCore
