#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Runs only the last of a burst of requests, once things have been quiet for a while.
class Debounce {
public:
    explicit Debounce(Seconds quiet) : _quiet(quiet) {}

    void Request(std::function<void()> action) {
        _pending.End();
        _pending.After(_quiet, std::move(action));
    }

private:
    Seconds _quiet;
    Lifetime _pending;
};

/// Lets the first of a burst of requests through and refuses the rest for a while.
class Throttle {
public:
    explicit Throttle(Seconds pause) : _pause(pause) {}

    bool TryPass() {
        if (!_closed.IsDone()) return false;
        _closed = _lifetime.After(_pause, [] {});
        return true;
    }

private:
    Seconds _pause;
    Lifetime _lifetime;
    RoutineHandle _closed;
};

}  // namespace engine
