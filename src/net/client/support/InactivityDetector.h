#pragma once

#include <functional>

#include "net/client/support/NetLoop.h"
#include "net/client/support/ThreadSafeValue.h"

namespace pawlora::gameserver {

/// Notices, from the network thread, that the main thread has stopped making frames, and that it has started again.
class InactivityDetector {
public:
    InactivityDetector(NetLoop& loop, std::chrono::seconds threshold);

    void Start();
    void Stop();
    /// Called every frame. Needs no lock.
    void ActivityTick() { _lastActivityTickTimestamp.SetValue(_loop.Now()); }

    std::function<void()> InactivityDetected;
    std::function<void()> ActivityResumeDetected;

private:
    void Check();

    NetLoop& _loop;
    std::chrono::seconds _threshold;
    ThreadSafeValue<Instant> _lastActivityTickTimestamp;
    bool _isActive = true;
    NetTimer _timer;
};

}  // namespace pawlora::gameserver
