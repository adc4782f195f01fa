/*
 * Filters an event for one destination by its lists of names and hands a reduced copy to the
 * subclass's SendEvent.
 */
#include "analytics/pipeline/AnalyticsTrackerBase.h"

#include <algorithm>

#include "analytics/pipeline/QuorvaneAnalyticsEvent.h"

namespace pawlora {
namespace {

bool Contains(AnalyticsTrackerBase::Names names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void AnalyticsTrackerBase::Send(const QuorvaneAnalyticsEvent& event) {
    const std::string name = event.Name();
    // An empty list of supported events lets all names through. Being ignored wins: with A and B
    // supported and B ignored, only A passes.
    const bool isSupported = GetSupportedEvents().empty() || Contains(GetSupportedEvents(), name);
    if (!isSupported || Contains(GetIgnoredEvents(), name)) return;

    // Works on a copy, as the same event goes on to the other trackers with its properties whole.
    AnalyticsParams properties = event.Properties();
    std::erase_if(properties, [this](const auto& entry) { return Contains(GetIgnoredProperties(), entry.first); });
    SendEvent({name, std::move(properties)});
}

}  // namespace pawlora
