#include "engine/core/Routine.h"

namespace engine {

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::MoveNext() {
    // The step may replace or move this very object, so it works on its own copy of the handle.
    const auto handle = _handle;
    if (!handle || handle.done()) return false;
    handle.resume();
    if (auto failure = std::exchange(handle.promise().failure, nullptr)) std::rethrow_exception(failure);
    return !handle.done();
}

const Yield& Routine::Current() const {
    return _handle.promise().current;
}

Yield Routine::TakeCurrent() {
    return std::exchange(_handle.promise().current, Yield());
}

std::suspend_always Routine::promise_type::yield_value(FrameWait) {
    current.What.emplace<FrameWait>();
    return {};
}

}  // namespace engine
