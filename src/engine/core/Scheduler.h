#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Steps the started routines, oldest first. The world drives it; everything else goes through `Object`.
class Scheduler {
public:
    RoutineHandle Start(Object& owner, Routine routine);
    void Step();
    /// Frees the frames of the routines that have ended. Never while one is running.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace engine
