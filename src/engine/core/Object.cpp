/*
 * Ties routines, timers and references to the life of an object through its anchor. The timers are
 * small coroutines handed to StartRoutine, which passes them to the scheduler of the run. Cutting
 * the anchor makes the Refs that share it absent, and routines started under it then count as
 * done.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Strings.h"

namespace engine {

namespace {

Routine Delayed(Seconds delay, std::function<void()> action) {
    co_yield delay;
    action();
}

Routine Repeated(const Object* owner, Seconds period, std::function<void()> action) {
    while (true) {
        co_yield period;
        // Guarded reports a failing action, so the timer goes on with the next period.
        Guarded(owner, action);
    }
}

}  // namespace

void Anchor::Release() {
    if (--_shared->holders == 0) delete _shared;
}

void ThrowAbsentReference() {
    throw std::logic_error("Followed a reference to an absent object");
}

Object::~Object() {
    _anchor.Cut();
}

std::string Object::Path() const {
    return TypeName(typeid(*this));
}

RoutineHandle Object::StartRoutine(Routine routine) {
    if (_destroyed) return {};
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

RoutineHandle Object::After(Seconds delay, std::function<void()> action) {
    return StartRoutine(Delayed(delay, std::move(action)));
}

RoutineHandle Object::Every(Seconds period, std::function<void()> action) {
    return StartRoutine(Repeated(this, period, std::move(action)));
}

RoutineHandle Object::OnNextFrame(std::function<void()> action) {
    return After(RealSeconds(0), std::move(action));
}

const Anchor& Object::GetAnchor() const {
    // Made on first demand; a destroyed object gets no new one, so a Ref taken late is absent.
    if (!_anchor.IsIssued() && !_destroyed) _anchor = Anchor(const_cast<Object&>(*this));
    return _anchor;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    _anchor.Cut();
}

void Object::RenewAnchor() {
    // Copies share the record, so cutting it reaches them all; dropping it then lets GetAnchor
    // issue a fresh one.
    _anchor.Cut();
    _anchor = {};
}

void ReportException(const Object* culprit) {
    // What goes wrong after a resource has failed only follows from that.
    if (Resources::Failure()) return;
    const std::string path = culprit ? culprit->Path() : "(a destroyed object)";
    try {
        // Rethrows the exception being handled to sort it by type. ResourceError is a
        // std::exception too, so its handler must stand first.
        throw;
    } catch (const ResourceError& error) {
        Resources::NoteFailure(error);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
    } catch (...) {
        Log::Error("{}: an unknown exception", path);
    }
}

}  // namespace engine
