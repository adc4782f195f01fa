/*
 * Measures waiting in two ways: the gate compares the wall clock with its next opening, and the
 * routine tests its predicate once a frame against game time.
 */
#include "board/kit/Waits.h"

#include "engine/core/Time.h"

namespace Morvik::GameCore {

using namespace engine;

DelayedAccess::DelayedAccess(float delaySeconds, bool startClosed)
    : _timeSpan{std::llrint(delaySeconds * 1000.0) * (TimeSpan::TicksPerSecond / 1000)} {
    if (startClosed) ResetTimer();
}

bool DelayedAccess::GetAccess() {
    if (Time::UtcNow() < _nextTime) return false;
    ResetTimer();
    return true;
}

void DelayedAccess::ResetTimer() {
    _nextTime = Time::UtcNow() + _timeSpan;
}

Routine WaitWithDelay(std::function<bool()> predicate, float delay) {
    std::optional<double> lastTrue;
    while (true) {
        if (!predicate()) {
            lastTrue.reset();
        } else {
            // The strict comparison below fails in the frame that sets this, so even a zero delay
            // needs a later one.
            if (!lastTrue) lastTrue = Time::Now();
            if (*lastTrue + delay < Time::Now()) co_return;
        }
        co_yield NextFrame;
    }
}

}  // namespace Morvik::GameCore
