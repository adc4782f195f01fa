/*
 * Keeps an event's parameters in the order they were added, with keys that AddParam holds unique
 * by a linear search.
 */
#include "contracts/AnalyticsSignal.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pawlora {

AnalyticsSignal& AnalyticsSignal::AddParam(std::string key, AnalyticsValue value) {
    if (FindParam(key)) {
        throw std::invalid_argument(fmt::format("The event \"{}\" already has a parameter \"{}\"", EventName, key));
    }
    Params.emplace_back(std::move(key), std::move(value));
    return *this;
}

const AnalyticsValue* AnalyticsSignal::FindParam(std::string_view key) const {
    const auto found = std::ranges::find(Params, key, &AnalyticsParams::value_type::first);
    // Points into the vector, so a later AddParam may invalidate it.
    return found == Params.end() ? nullptr : &found->second;
}

}  // namespace pawlora
