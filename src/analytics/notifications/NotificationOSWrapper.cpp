/*
 * Keeps the notification schedule in memory, sorted by due time, and checks it whenever the
 * world's Network stage runs. Scheduling and cancelling are also written to the service journal.
 * An entry that falls due is shown only if the game is paused at that check, and is dropped
 * otherwise. The schedule is held nowhere else, so it ends with the object.
 */
#include "analytics/notifications/NotificationOSWrapper.h"

#include <algorithm>

#include "analytics/notifications/EventOSHandler.h"
#include "engine/core/Time.h"
#include "engine/platform/notifications/Notifier.h"
#include "engine/scene/World.h"
#include "net/backend/outside/ServiceJournal.h"

namespace pawlora {
namespace {

using namespace engine;

constexpr const char* ServiceName = "notifications";

/// All that a phone would be told, though the desktop shows only the texts and the large icon.
Json Describe(const NotificationOSData& data) {
    return Json::Object({{"id", data.Id},
                         {"delaySeconds", data.Delay.TotalSeconds()},
                         {"title", data.Title},
                         {"message", data.Message},
                         {"ticker", "Ticker"},
                         {"multiline", data.Multiline},
                         {"repeat", data.Repeat},
                         {"sound", data.Sound},
                         {"vibrate", data.Vibrate},
                         {"light", data.Light},
                         {"smallIconColor", "#e87a0f"},
                         {"largeIcon", data.LargeIcon},
                         {"smallIcon", "Pawlora"}});
}

}  // namespace

NotificationOSWrapper::NotificationOSWrapper(Notifier& notifier, EventOSHandler& pauses, ServiceJournal& journal)
    : _notifier(notifier), _pauses(pauses), _journal(journal) {
    // The game's clocks stand still in the background, so a timer would never fire there.
    World::Current().On(Stage::Network).Subscribe(*this, &NotificationOSWrapper::ShowWhatIsDue);
}

void NotificationOSWrapper::SendCustomNotification(const NotificationOSData& data) {
    _journal.Record(ServiceName, "Schedule", Describe(data));
    const DateTime due = Time::UtcNow() + data.Delay;
    // upper_bound finds the place behind entries with the same due time, so equal ones keep the
    // order in which they were sent. With 10:00 and 10:05 waiting, another 10:00 goes between
    // them. ShowWhatIsDue relies on the sorting, as it looks at the front alone.
    _schedule.insert(std::ranges::upper_bound(_schedule, due, {}, &Scheduled::Due), {due, data});
}

void NotificationOSWrapper::CancelAllNotifications() {
    _journal.Record(ServiceName, "CancelAll");
    _schedule.clear();
}

void NotificationOSWrapper::ShowWhatIsDue() {
    // A loop, because several entries may have fallen due since the last run.
    while (!_schedule.empty() && _schedule.front().Due <= Time::UtcNow()) {
        const NotificationOSData& data = _schedule.front().Data;
        if (_pauses.IsPaused()) _notifier.Show({data.Title, data.Message, data.LargeIcon});
        // Erasing has to come last, as data refers to the front entry.
        _schedule.erase(_schedule.begin());
    }
}

}  // namespace pawlora
