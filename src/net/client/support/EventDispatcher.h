#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

namespace pawlora::gameserver {

/// Routes an event, by its type and its `Name`, to methods of the layer above. Listeners run at once on the raising
/// thread, in the order in which they were added; those of the moment of raising all run, whatever they add or remove.
class EventDispatcher {
public:
    /// `AddListener<&MsgLayer::onInit>(NetLayerEvent::INIT, *this)`: the method's parameter says the event's type.
    template <auto Method, class Owner>
    void AddListener(std::string_view name, Owner& owner) {
        _listeners.push_back(Bind<Method>(name, owner, Method));
    }

    /// Takes away one occurrence, the last added.
    template <auto Method, class Owner>
    void RemoveListener(std::string_view name, Owner& owner) {
        Remove(Bind<Method>(name, owner, Method));
    }

    void RemoveAllListeners() { _listeners.clear(); }

    template <class T>
    void Dispatch(const T& event) const {
        Dispatch(typeid(T), event.Name, &event);
    }

private:
    struct Listener {
        std::type_index Type;
        std::string_view Name;
        void* Owner;
        void (*Call)(void* owner, const void* event);

        bool operator==(const Listener&) const = default;
    };

    template <auto Method, class Owner, class T>
    static Listener Bind(std::string_view name, Owner& owner, void (Owner::*)(const T&)) {
        auto call = [](void* self, const void* event) {
            (static_cast<Owner*>(self)->*Method)(*static_cast<const T*>(event));
        };
        return {typeid(T), name, &owner, call};
    }

    void Remove(const Listener& listener);
    void Dispatch(std::type_index type, std::string_view name, const void* event) const;

    std::vector<Listener> _listeners;
};

}  // namespace pawlora::gameserver
