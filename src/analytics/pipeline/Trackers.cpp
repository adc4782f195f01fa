/*
 * Passes events on to our own endpoint, the log and four outside services. Each tracker says how
 * an event is sent in SendEvent, and some narrow down what they take with lists of event names or
 * property keys that they return to AnalyticsTrackerBase. Most services get the name and an object
 * of texts. Firebase alone has a state to wait for: its tracker sends nothing until the
 * initializer has called it back.
 */
#include "analytics/pipeline/Trackers.h"

#include "analytics/pipeline/QuorvaneAnalyticsEvent.h"
#include "analytics/services/Initializers.h"
#include "engine/core/Log.h"
#include "net/backend/outside/ServiceJournal.h"
#include "net/backend/outside/SocialSdk.h"

namespace pawlora {

using namespace AnalyticsEventName;

void QuorvaneTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    _client.MakeRequest({.Method = "POST", .Body = event, .RetryCount = 9999});
}

AnalyticsTrackerBase::Names QuorvaneTracker::GetIgnoredEvents() const {
    // Each of these is in the list of the Facebook tracker, the AppsFlyer tracker or, for D7,
    // both. A new marketing event has to be added here as well as there. The array is static, so
    // the names outlast the call.
    static constexpr std::string_view marketingEvents[] = {PREGAME_EVENT_FB_MOBILE_COMPLETE_REGISTRATION,
                                                           PREGAME_EVENT_AF_COMPLETE_REGISTRATION,
                                                           ADS_EVENT_FB_AD_CLICK,
                                                           ADS_EVENT_AF_AD_CLICK,
                                                           ADS_EVENT_FB_AD_VIEW,
                                                           ADS_EVENT_AF_AD_VIEW,
                                                           D7};
    return marketingEvents;
}

void DebugAnalyticTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    // The log gets what WithoutCredentials makes of the event, not the event's own ToJson.
    engine::Log::Info("{}", WithoutCredentials(event).Dump());
}

// Final, so all the outside trackers share this one list. A new common key that they should not
// get has to be named here too.
AnalyticsTrackerBase::Names OutsideTracker::GetIgnoredProperties() const {
    static constexpr std::string_view keys[] = {
        "Game_ID",     "Player_ID",          "Affiliate_ID",   "Platform_ID",  "OS_ID",
        "OS_version",  "Device_category",    "Device_version", "Device_ID",    "Screen_size",
        "Language_ID", "Device_language_ID", "App_version",    "Timestamp",    "Time_zone",
        "IP",          "Event_category",     "Event_name",     "Appsflyer_ID", "Advertisement_ID"};
    return keys;
}

void FacebookTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    _sdk.LogAppEvent(event.Name(), event);
}

// Registration and advertisement events come in two spellings, one for each service; this list has
// the FB ones and AppsFlyer's has the AF ones. The rest of the two lists is the same.
AnalyticsTrackerBase::Names FacebookTracker::GetSupportedEvents() const {
    static constexpr std::string_view events[] = {POWER_UP_UNLOCKED,
                                                  LEVEL_UNLOCKED,
                                                  ISLAND_UNLOCKED,
                                                  PET_STAGE_UP_APART_FROM_TUTORIAL,
                                                  COMPLETED_TUTORIAL_ISLAND,
                                                  PREGAME_EVENT_FB_MOBILE_COMPLETE_REGISTRATION,
                                                  ADS_EVENT_FB_AD_VIEW,
                                                  ADS_EVENT_FB_AD_CLICK,
                                                  D7};
    return events;
}

void AppsFlyerTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    // The service takes an object of texts, so numbers, lists and counts are all turned into texts
    // first.
    _sdk.TrackRichEvent(event.Name(), event.ToTexts());
}

AnalyticsTrackerBase::Names AppsFlyerTracker::GetSupportedEvents() const {
    static constexpr std::string_view events[] = {POWER_UP_UNLOCKED,
                                                  LEVEL_UNLOCKED,
                                                  ISLAND_UNLOCKED,
                                                  PET_STAGE_UP_APART_FROM_TUTORIAL,
                                                  COMPLETED_TUTORIAL_ISLAND,
                                                  PREGAME_EVENT_AF_COMPLETE_REGISTRATION,
                                                  ADS_EVENT_AF_AD_VIEW,
                                                  ADS_EVENT_AF_AD_CLICK,
                                                  D7};
    return events;
}

void DevToDevTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    // A new level goes out as LevelUp instead of a custom event, not in addition to it. ToJson is
    // used because it keeps the value's own type, where ToTexts would give a text. The event has
    // to carry a "Level" that reads as an int.
    if (event.Name() == LEVEL_UNLOCKED) return _sdk.LevelUp(event.ToJson()["Level"].AsInt());
    _sdk.CustomEvent(event.Name(), event.ToTexts());
}

FirebaseTracker::FirebaseTracker(AppAnalyticsSdk& sdk, FirebaseInitializer& initializer) : _sdk(sdk) {
    // If the service is ready already, the callback runs inside this call; _sdk and the flag have
    // their first values by then. Otherwise it waits in the initializer's queue, so the tracker
    // has to be there still when that queue is run.
    initializer.SubmitFirebaseReadyState([this] {
        // Collection goes on before the flag, so SendEvent lets no event through to a service that
        // is not collecting yet.
        _sdk.SetAnalyticsCollectionEnabled(true);
        _isInitialised = true;
    });
}

void FirebaseTracker::SendEvent(const QuorvaneAnalyticsEvent& event) {
    if (_isInitialised) _sdk.LogEvent(event.Name(), event.ToTexts());
}

}  // namespace pawlora
