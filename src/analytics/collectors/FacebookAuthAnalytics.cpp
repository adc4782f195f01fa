/*
 * Reports how each Facebook login attempt ended and where it was started, and after a success adds
 * one registration event for each of two partners. The status is worked out once, so all the
 * signals of an attempt agree.
 */
#include "analytics/collectors/FacebookAuthAnalytics.h"

#include "analytics/collectors/CommonParams.h"
#include "net/rest/AccountManager.h"

namespace pawlora {

using namespace AnalyticsEventName;

void FacebookAuthAnalytics::SendLoginEvent(const SocialLoginResult& result, SourceScreen source) {
    const Status status = StatusOf(result);
    _signals.Fire(AnalyticsSignal{FB_SAVE_PROGRESS,
                                  AnalyticsEventCategory::Game,
                                  {{"Status", LowerCaseName(status)}, {"Source", LowerCaseName(source)}}});
    if (status != Status::Success) return;
    SendRegistrationEvent(PREGAME_EVENT_AF_COMPLETE_REGISTRATION, "af");
    SendRegistrationEvent(PREGAME_EVENT_FB_MOBILE_COMPLETE_REGISTRATION, "fb");
}

void FacebookAuthAnalytics::SendRegistrationEvent(const char* eventName, const std::string& prefix) {
    // The prefix names the parameter: "af" gives "af_registration_method". The method itself is
    // "fb" for both partners.
    _signals.Fire(
        AnalyticsSignal{eventName, AnalyticsEventCategory::Pregame, {{prefix + "_registration_method", "fb"}}});
}

// A cancelled attempt is Cancel even if it also carries an error. Success needs the SDK and the
// game's own account both logged in, so ask only after the account login has finished.
FacebookAuthAnalytics::Status FacebookAuthAnalytics::StatusOf(const SocialLoginResult& result) const {
    if (result.Cancelled) return Status::Cancel;
    return _sdk.IsLoggedIn() && result.Error.empty() && _accounts.IsLoggedIn() ? Status::Success : Status::Error;
}

}  // namespace pawlora
