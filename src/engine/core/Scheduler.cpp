/*
 * Steps coroutines for their owners, each kept with a stack of the routines it waits for. Start
 * adds one and runs it to its first wait, Step resumes those that are due, and Sweep frees the
 * ended ones. An ended routine keeps its place in the list until Sweep.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {

struct RunningRoutine {
    Ref<Object> Owner;
    // The owner's epoch at the start. StopAllRoutines raises the owner's, say from 0 to 1, and
    // this one then no longer matches.
    unsigned Epoch = 0;
    /// The routine that was started, and above it those that it is waiting for.
    std::vector<Routine> Stack;
    int64_t LastFrame = 0;
    double WakeTime = 0;
    bool Stopped = false;

    bool IsDone() const { return Stopped || !Owner || Owner->RoutineEpoch() != Epoch; }

    bool IsDue() const {
        // Allows one run a frame, so a routine started earlier in this frame waits for the next.
        if (LastFrame == Time::Frame()) return false;
        const auto& wait = Stack.back().Current().What;
        if (const auto* seconds = std::get_if<Seconds>(&wait)) {
            // Thirty frames of a sixtieth make half a second, whichever way their sum was rounded.
            constexpr double Tolerance = 1e-5;
            return ClockOf(*seconds) + Tolerance >= WakeTime;
        }
        const auto* condition = std::get_if<Yield::Condition>(&wait);
        return !condition || (*condition)();
    }

    void RunUntilItWaits() {
        LastFrame = Time::Frame();
        // If A yields B, B is pushed and starts at once; when B ends it is popped and A goes on in
        // the same frame. IsDone is checked on each pass, as a step may destroy the owner.
        while (!IsDone()) {
            if (!Stack.back().MoveNext()) {
                Stack.pop_back();
                Stopped = Stopped || Stack.empty();
            } else if (std::holds_alternative<Routine>(Stack.back().Current().What)) {
                Stack.push_back(std::get<Routine>(Stack.back().TakeCurrent().What));
            } else {
                if (const auto* seconds = std::get_if<Seconds>(&Stack.back().Current().What)) {
                    WakeTime = ClockOf(*seconds) + seconds->Value;
                }
                return;
            }
        }
    }

    void Resume(bool isFirstStep) {
        try {
            // A first step has no yield to test yet.
            if (isFirstStep || IsDue()) RunUntilItWaits();
        } catch (...) {
            Stopped = true;
            ReportException(Owner.Get());
        }
    }

    static double ClockOf(const Seconds& wait) { return wait.IgnoresTimeScale ? Time::UnscaledNow() : Time::Now(); }
};

bool RoutineHandle::IsDone() const {
    const auto running = _running.lock();
    return !running || running->IsDone();
}

void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) running->Stopped = true;
}

RoutineHandle Scheduler::Start(Object& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->Owner = owner;
    running->Epoch = owner.RoutineEpoch();
    running->Stack.push_back(std::move(routine));
    _running.push_back(running);
    running->Resume(true);
    return RoutineHandle(running);
}

void Scheduler::Step() {
    // Routines started during the loop are appended and have had their first step, so the count is
    // fixed beforehand. An index stays good when the list reallocates.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        RunningRoutine& running = *_running[i];
        if (!running.IsDone()) running.Resume(false);
    }
}

void Scheduler::Sweep() {
    // Freeing a frame runs its destructors, which may start routines: the list is put in order first.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : _running) {
        if (running->IsDone()) ended.push_back(std::move(running));
    }
    // Moved-from pointers are null and are erased here; `ended` frees the frames only on return.
    std::erase(_running, nullptr);
}

}  // namespace engine
