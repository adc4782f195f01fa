/*
 * Turns the moments of a rewarded video into signals of the Ads category. A press sends
 * CLICK_ON_AD and two partner events, the end of the video sends AD_VIEW with its status, and the
 * doubled rewards send two more partner events. No state is kept, so the order depends on the
 * callers.
 */
#include "analytics/collectors/AdAnalytics.h"

#include "analytics/collectors/CommonParams.h"

namespace pawlora {

using namespace AnalyticsEventName;

void AdAnalytics::SendAdButtonClickEvent() {
    _signals.Fire(
        AnalyticsSignal{CLICK_ON_AD, AnalyticsEventCategory::Ads, {BoardIdParam(_levels), GameNumberParam()}});
    SendEvent(ADS_EVENT_FB_AD_VIEW, "fb");
    SendEvent(ADS_EVENT_AF_AD_VIEW, "af_adrev");
}

void AdAnalytics::SendOnVideoEndEvent(bool isComplete) {
    _signals.Fire(AnalyticsSignal{
        AD_VIEW,
        AnalyticsEventCategory::Ads,
        {BoardIdParam(_levels), GameNumberParam(), {"Status", AsFlag(isComplete)}, {"Ad_type", "video"}}});
}

void AdAnalytics::SendAdViewedEvent() {
    SendEvent(ADS_EVENT_FB_AD_CLICK, "fb");
    SendEvent(ADS_EVENT_AF_AD_CLICK, "af_adrev");
}

// The prefix becomes part of the parameter's name: "fb" gives "fb_ad_type" and "af_adrev" gives
// "af_adrev_ad_type".
void AdAnalytics::SendEvent(const char* eventName, std::string_view prefix) {
    _signals.Fire(
        AnalyticsSignal{eventName, AnalyticsEventCategory::Ads, {{std::string(prefix) + "_ad_type", "video"}}});
}

}  // namespace pawlora
