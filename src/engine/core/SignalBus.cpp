/*
 * Maps a signal's type to its listener list; SlotOf adds an empty slot on first use, which EventOf
 * fills.
 */
#include "engine/core/SignalBus.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

struct SignalBus::Table : std::unordered_map<std::type_index, std::shared_ptr<ListenerList>> {};

SignalBus::SignalBus() : _table(std::make_unique<Table>()) {}

SignalBus::~SignalBus() = default;

std::shared_ptr<ListenerList>& SignalBus::SlotOf(const std::type_info& signal) {
    return (*_table)[signal];
}

}  // namespace engine
