#include "net/client/support/EventDispatcher.h"

#include <algorithm>

namespace pawlora::gameserver {

void EventDispatcher::Remove(const Listener& listener) {
    auto last = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    if (last != _listeners.rend()) _listeners.erase(std::next(last).base());
}

void EventDispatcher::Dispatch(std::type_index type, std::string_view name, const void* event) const {
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
        if (listener.Type == type && listener.Name == name) listener.Call(listener.Owner, event);
    }
}

}  // namespace pawlora::gameserver
