#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "contracts/ABTest.h"
#include "contracts/AnalyticsEventName.h"

namespace pawlora {

enum class AnalyticsEventCategory { Lobby, Game, Navigation, Tutorial, Shop, Pregame, Ads };

/// Counts by name, in the order in which they are reported.
using AnalyticsCounts = std::vector<std::pair<std::string, int>>;

/// `std::monostate` is reported as null.
using AnalyticsValue = std::variant<std::monostate, std::string, int, bool, AnalyticsCounts, std::vector<Test>>;

using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// An event to report. Anyone may fire one.
struct AnalyticsSignal {
    std::string EventName{};
    AnalyticsEventCategory EventCategory{};
    AnalyticsParams Params{};

    /// Throws if the key has been added before.
    AnalyticsSignal& AddParam(std::string key, AnalyticsValue value);

    /// Null if there is no such parameter.
    const AnalyticsValue* FindParam(std::string_view key) const;
};

}  // namespace pawlora
