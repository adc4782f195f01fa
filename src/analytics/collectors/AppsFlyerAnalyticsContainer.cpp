/*
 * Keeps two stored values, the day of the first launch and a flag for the sent event, and compares
 * them with today's local date on each check. The first check only writes them; a later one fires
 * D7 once enough days have passed.
 */
#include "analytics/collectors/AppsFlyerAnalyticsContainer.h"

#include <fmt/format.h>

#include "contracts/AnalyticsSignal.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {
namespace {

using engine::DateTime;

constexpr const char* FirstLaunchKey = "APP_LAUNCHED_FIRST_TIME_TIMESTAMP";
constexpr const char* SentKey = "DAY_SEVEN_EVENT_SENT";
// Twelve characters long, so it can't be equal to a day of eight digits from WriteDay.
constexpr const char* NeverLaunched = "197001010000";

// A day is stored as "yyyyMMdd".
std::string WriteDay(DateTime day) {
    const DateTime::Fields fields = day.Split();
    return fmt::format("{:04}{:02}{:02}", fields.Year, fields.Month, fields.Day);
}

// "20240305" becomes "2024-03-05T00:00:00" before parsing. Text of another length gives no day.
std::optional<DateTime> ReadDay(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    return DateTime::ParseIso(fmt::format("{}-{}-{}T00:00:00", text.substr(0, 4), text.substr(4, 2), text.substr(6)));
}

}  // namespace

void AppsFlyerAnalyticsContainer::CheckConditions() {
    const DateTime today = engine::Time::LocalNow().Date();
    const std::string firstLaunch = _settings.GetString(FirstLaunchKey, NeverLaunched);
    if (firstLaunch == NeverLaunched) {
        _settings.SetString(FirstLaunchKey, WriteDay(today));
        _settings.SetInt(SentKey, 0);
        return;
    }

    const std::optional<DateTime> firstDay = ReadDay(firstLaunch);
    // Whole dates are compared, so a first launch late on 1 March counts as seven days at any hour
    // of 8 March. A stored day that can't be read ends the check here, before it is used.
    if (_settings.GetInt(SentKey) == 1 || !firstDay || (today - *firstDay).Days() < NUMBER_OF_DAYS) return;
    _signals.Fire(AnalyticsSignal{AnalyticsEventName::D7, AnalyticsEventCategory::Game});
    _settings.SetInt(SentKey, 1);
}

}  // namespace pawlora
