#pragma once

#include <chrono>

#include "engine/core/Event.h"
#include "engine/core/Scope.h"

namespace engine {

/// All that the game needs from the machine, as a set of ports. It outlives the games that run on it.
class Platform {
public:
    virtual ~Platform() = default;

    /// Binds every port under its interface.
    virtual void Provide(Scope& scope) = 0;

    /// Waits until the next frame is due, takes in what has happened meanwhile and answers the frame's length in
    /// seconds.
    virtual float BeginFrame() = 0;

    /// True when the game goes to the background, false when it comes back.
    Event<bool> Paused;
    /// The window was closed, or the process was asked to end.
    Event<> QuitRequested;
};

/// Keeps frames to a rate by the real clock.
class FramePacer {
public:
    /// Sleeps out what is left of the frame, and answers the seconds since the last call.
    float Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace engine
