#pragma once

#include <typeinfo>

#include "engine/core/Event.h"

namespace engine {

/// An event for each type of record. Signals need no declaring, and one without a listener is fine.
class SignalBus {
public:
    SignalBus();
    ~SignalBus();

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        EventOf<Signal>().Invoke(signal);
    }

    /// The handler is a lambda or a method of the owner, and takes the signal or nothing.
    template <class Signal, class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) {
        return EventOf<Signal>().Subscribe(owner, std::move(handler));
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() {
        std::shared_ptr<ListenerList>& slot = SlotOf(typeid(Signal));
        if (!slot) slot.reset(new Event<const Signal&>);
        return static_cast<Event<const Signal&>&>(*slot);
    }
    std::shared_ptr<ListenerList>& SlotOf(const std::type_info& signal);

    struct Table;
    std::unique_ptr<Table> _table;
};

}  // namespace engine
