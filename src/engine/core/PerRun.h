#pragma once

#include <memory>

namespace engine {

namespace detail {
void KeepForThisRun(std::shared_ptr<void> value, void** slot);

template <class T>
inline void* PerRunSlot = nullptr;
}  // namespace detail

/// The one T of this run of the game, made on first use and freed when the run ends. All state that would otherwise
/// be static lives here, so that one test process can start the game many times. Main thread only.
template <class T>
T& PerRun() {
    if (!detail::PerRunSlot<T>) detail::KeepForThisRun(std::make_shared<T>(), &detail::PerRunSlot<T>);
    return *static_cast<T*>(detail::PerRunSlot<T>);
}

/// Whether this run has made its T yet.
template <class T>
bool IsMadeThisRun() {
    return detail::PerRunSlot<T> != nullptr;
}

/// Frees all per-run state, the newest first.
void EndRun();

}  // namespace engine
