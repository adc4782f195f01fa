#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

/// Anything that can own subscriptions, routines, timers and tweens, all of which end with it: nodes, components,
/// and plain controllers and services too.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return _destroyed; }
    /// Names the object in error lines.
    virtual std::string Path() const;

    /// Runs the first step at once, and the rest in the routine stage of later frames. Deactivation does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the timers too.
    void StopAllRoutines() { ++_routineEpoch; }

    /// Calls back once, or again and again. A plain number is seconds of game time; see `RealSeconds`.
    RoutineHandle After(Seconds delay, std::function<void()> action);
    RoutineHandle Every(Seconds period, std::function<void()> action);
    RoutineHandle OnNextFrame(std::function<void()> action);

    const Anchor& GetAnchor() const;
    unsigned RoutineEpoch() const { return _routineEpoch; }

protected:
    /// From here on every Ref to the object is absent and all that it owns has ended.
    void MarkDestroyed();
    /// Ends all that the object owns, and lets it live on.
    void RenewAnchor();

private:
    friend class Scope;

    mutable Anchor _anchor;
    unsigned _routineEpoch = 0;
    bool _destroyed = false;
};

/// An owner for a group of subscriptions, timers, routines and tweens that must end before their holder does.
class Lifetime final : public Object {
public:
    /// Ends everything owned so far. The lifetime can be used again afterwards.
    void End() { RenewAnchor(); }
};

/// Logs the exception being handled as an error of that object. Call it from a catch block.
/// A ResourceError is kept instead, and ends the run after this frame.
void ReportException(const Object* culprit);

/// Runs one callback, so that its failure ends only itself.
template <class Action>
void Guarded(const Object* culprit, Action&& action) {
    const Ref<const Object> survivor = culprit;
    try {
        action();
    } catch (...) {
        ReportException(survivor.Get());
    }
}

}  // namespace engine
