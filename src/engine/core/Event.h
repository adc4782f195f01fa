#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct Listener {
    virtual ~Listener() = default;
    Ref<Object> Owner;
};

/// One listener of an event. It ends with its owner; keep the handle only to end it sooner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}

    bool IsActive() const;
    void Cancel();

private:
    std::weak_ptr<Listener> _listener;
};

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    /// Ends every subscription that this owner has here.
    void Unsubscribe(const Object& owner);
    void Clear();
    bool HasListeners() const;

protected:
    Subscription Add(Object& owner, std::shared_ptr<Listener> listener);
    void Dispatch(void (*call)(Listener&, void* context), void* context) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// Synchronous, ordered and re-entrant. A listener added during a dispatch waits for the next one, a listener removed
/// during it is not called, and the event itself may be destroyed by a listener. A listener's exception is logged.
template <class... Args>
class Event : public ListenerList {
public:
    /// The handler may take the event's arguments or none.
    template <class Handler>
    Subscription Subscribe(Object& owner, Handler handler) {
        return Add(owner, std::shared_ptr<Listener>(static_cast<Listener*>(new Bound<Handler>(std::move(handler)))));
    }

    /// `event.Subscribe(*this, &Panel::Refresh)`
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner& owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner&, Args&...>) {
            return Subscribe(owner, [&owner, method](Args&... args) { (owner.*method)(args...); });
        } else {
            return Subscribe(owner, [&owner, method] { (owner.*method)(); });
        }
    }

    void Invoke(Args... args) const {
        auto call = [&](Listener& listener) { static_cast<Typed&>(listener).Call(args...); };
        Dispatch([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); }, &call);
    }

private:
    struct Typed : Listener {
        virtual void Call(Args&... args) = 0;
    };

    template <class Handler>
    struct Bound final : Typed {
        explicit Bound(Handler handler) : handler(std::move(handler)) {}
        void Call([[maybe_unused]] Args&... args) override {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                handler(args...);
            } else {
                handler();
            }
        }
        Handler handler;
    };
};

}  // namespace engine
