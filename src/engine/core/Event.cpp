/*
 * Keeps an event's listeners and calls them in the order of subscription. Ending a listener only
 * empties its Owner, which Dispatch checks before each call. The entry itself is erased later,
 * when no dispatch is walking the list.
 */
#include "engine/core/Event.h"

namespace engine {

bool Subscription::IsActive() const {
    const auto listener = _listener.lock();
    return listener && listener->Owner;
}

void Subscription::Cancel() {
    if (const auto listener = _listener.lock()) listener->Owner = nullptr;
}

// A listener without an owner has ended. It stays in the list until no dispatch is under way.
struct ListenerList::State {
    std::vector<std::shared_ptr<Listener>> Listeners;
    // Counts nested dispatches too, so an inner one erases nothing under an outer loop.
    int Dispatches = 0;

    void DropEnded() {
        if (Dispatches == 0) std::erase_if(Listeners, [](const auto& listener) { return !listener->Owner; });
    }
};

ListenerList::~ListenerList() {
    // A dispatch under way shares the state, so the listeners must be ended, not just released.
    Clear();
}

void ListenerList::Unsubscribe(const Object& owner) {
    if (!_state) return;
    for (const auto& listener : _state->Listeners) {
        if (listener->Owner == &owner) listener->Owner = nullptr;
    }
}

void ListenerList::Clear() {
    if (!_state) return;
    for (const auto& listener : _state->Listeners) listener->Owner = nullptr;
}

bool ListenerList::HasListeners() const {
    return _state && std::ranges::any_of(_state->Listeners, [](const auto& each) { return !!each->Owner; });
}

Subscription ListenerList::Add(Object& owner, std::shared_ptr<Listener> listener) {
    if (!_state) _state = std::make_shared<State>();
    // Sweeping when the vector is full may spare it from growing.
    if (_state->Listeners.size() == _state->Listeners.capacity()) _state->DropEnded();
    listener->Owner = owner;
    _state->Listeners.push_back(listener);
    return Subscription(listener);
}

void ListenerList::Dispatch(void (*call)(Listener&, void*), void* context) const {
    // This copy keeps the list alive if a listener destroys the event.
    const std::shared_ptr<State> state = _state;
    if (!state) return;
    bool anyEnded = false;
    ++state->Dispatches;
    // The count is taken once, which leaves out listeners added meanwhile. Adding may move the
    // vector's storage, but each Listener stays where it is.
    for (size_t i = 0, count = state->Listeners.size(); i < count; ++i) {
        Listener& listener = *state->Listeners[i];
        if (listener.Owner) Guarded(listener.Owner.Get(), [&] { call(listener, context); });
        anyEnded = anyEnded || !listener.Owner;
    }
    --state->Dispatches;
    if (anyEnded) state->DropEnded();
}

}  // namespace engine
