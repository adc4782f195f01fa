/*
 * Listens for analytics signals on the bus and delivers each one as a full record to the trackers.
 * The signal overload of SendAnalyticsEvent asks PrepareAnalyticsEvent for the common keys, adds
 * the signal's own parameters after them, and passes the result to the event overload, which loops
 * over the trackers. These steps run inside one try block, so a standard exception ends in the log
 * and not with the code that fired the signal.
 */
#include "analytics/pipeline/PawloraAnalyticsManager.h"

#include <unicode/locid.h>

#include "analytics/collectors/CommonParams.h"
#include "analytics/pipeline/AnalyticsTrackerBase.h"
#include "analytics/services/OutsideSdks.h"
#include "app/config/ABTestManager.h"
#include "app/config/PawloraAppDataUtility.h"
#include "app/localisation/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "net/rest/AccountModel.h"
#include "net/rest/RestRequest.h"

namespace pawlora {
namespace {

/// How our endpoint tells this client from the others that report to it.
constexpr const char* PlatformId = "desktop";

// ICU names the language alone, without the region, so both "fr" and "fr_CA" give "French".
std::string EnglishNameOfLanguage(const std::string& code) {
    icu::UnicodeString name;
    std::string text;
    return icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

// Turns an empty text or container into a missing value, which is not the same as sending an empty
// one.
AnalyticsValue MissingIfEmpty(const auto& value) {
    return value.empty() ? AnalyticsValue{} : value;
}

}  // namespace

// The trackers are held as plain pointers and not deleted here, so they must outlive the manager.
PawloraAnalyticsManager::PawloraAnalyticsManager(std::vector<AnalyticsTrackerBase*> trackers,
                                                 engine::SignalBus& signals, ABTestManager& abTests,
                                                 PawloraAppDataUtility& appData, AccountModel& account,
                                                 engine::Device& device, AttributionSdk& attribution)
    : _trackers(std::move(trackers)),
      _abTests(abTests),
      _appData(appData),
      _account(account),
      _device(device),
      _attribution(attribution) {
    // Subscribed last, when the members that the handler uses are set.
    signals.Subscribe<AnalyticsSignal>(*this, [this](const AnalyticsSignal& signal) { SendAnalyticsEvent(signal); });
}

void PawloraAnalyticsManager::SendAnalyticsEvent(const AnalyticsSignal& signal) {
    try {
        QuorvaneAnalyticsEvent event = PrepareAnalyticsEvent(LowerCaseName(signal.EventCategory), signal.EventName);
        for (const auto& [key, value] : signal.Params) event.AddParam(key, value);
        SendAnalyticsEvent(event);
    } catch (const std::exception& error) {
        engine::Log::Error("[Analytics] \"{}\" is lost: {}", signal.EventName, error.what());
    }
}

void PawloraAnalyticsManager::SendAnalyticsEvent(const QuorvaneAnalyticsEvent& event) {
    // An exception leaves the loop, so the trackers after the one that threw do not get this
    // event. The signal overload catches it; a direct caller has to expect it.
    for (AnalyticsTrackerBase* tracker : _trackers) tracker->Send(event);
}

// The values are asked for again for each event, so a changed player id or language shows in the
// next record. Building a record sends nothing.
QuorvaneAnalyticsEvent PawloraAnalyticsManager::PrepareAnalyticsEvent(std::string category, std::string name) const {
    QuorvaneAnalyticsEvent event;
    event.AddParam("Game_ID", _appData.GetGameId());
    event.AddParam("Player_ID", _appData.GetPlayerId());
    event.AddParamAsText("Affiliate_ID", _appData.GetAffiliateId());
    event.AddParam("Platform_ID", PlatformId);
    event.AddParam("OS_ID", _appData.GetOSID());
    event.AddParam("OS_version", _device.OperatingSystem());
    event.AddParam("Device_category", _appData.GetDeviceType());
    event.AddParam("Device_version", _device.Model());
    event.AddParam("Device_ID", _device.UniqueId());
    event.AddParamAsText("Screen_size", _appData.GetDeviceSizeInInches());
    event.AddParam("Language_ID", LocalizationManager::CurrentLanguage());
    event.AddParam("Device_language_ID", EnglishNameOfLanguage(_device.Language()));
    event.AddParam("App_version", _appData.GetAppVersion());
    // The moment the record is built, in milliseconds since the Unix epoch, not the moment a
    // tracker delivers it.
    event.AddParamAsText("Timestamp", DateTimeUtility::GetCurrentPosixMiliseconds());
    event.AddParam("Time_zone", _appData.GetTimeZoneFormat());
    event.AddParam("IP", {});
    event.AddParam("Event_category", std::move(category));
    event.AddParam("Event_name", std::move(name));
    event.AddParam("Appsflyer_ID", MissingIfEmpty(_attribution.InstallationId()));
    event.AddParam("Advertisement_ID", {});
    // An empty list and an empty id are sent as such: only tests that are not loaded yet are missing.
    event.AddParam("Tests", _abTests.IsLoaded() ? AnalyticsValue{_abTests.TestsList()} : AnalyticsValue{});
    event.AddParam("Installation_ID", _account.LocalInfo.InstallationId);
    return event;
}

}  // namespace pawlora
