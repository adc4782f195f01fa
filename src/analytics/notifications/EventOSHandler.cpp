/*
 * Remembers the latest pause state of the world and passes each change on to the registered
 * listeners, in the order they were added.
 */
#include "analytics/notifications/EventOSHandler.h"

#include "engine/scene/World.h"

namespace pawlora {

EventOSHandler::EventOSHandler() {
    engine::World::Current().Paused.Subscribe(*this, &EventOSHandler::OnApplicationPause);
    // Waiting a frame lets listeners register before the start is announced. If a pause came
    // first, announcing false would contradict it.
    OnNextFrame([this] {
        if (!_isPaused) OnApplicationPause(false);
    });
}

void EventOSHandler::AddToEventOnPause(engine::Ref<IOnPause> listener) {
    // Removing first keeps a listener from being called twice for one change; adding it again
    // moves it to the end.
    RemoveFromEventOnPause(listener);
    _listeners.push_back(std::move(listener));
}

void EventOSHandler::RemoveFromEventOnPause(const engine::Ref<IOnPause>& listener) {
    std::erase(_listeners, listener);
}

void EventOSHandler::OnApplicationPause(bool isPaused) {
    _isPaused = isPaused;
    // Walks a copy, since a listener may add or remove listeners in OnPause, which would
    // invalidate iterators into _listeners.
    for (const engine::Ref<IOnPause>& listener : std::vector(_listeners)) {
        if (listener) engine::Guarded(this, [&] { listener->OnPause(isPaused); });
    }
}

}  // namespace pawlora
