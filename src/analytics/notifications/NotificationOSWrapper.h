#pragma once

#include <vector>

#include "analytics/notifications/INotificationOS.h"
#include "engine/core/Object.h"

namespace engine {
class Notifier;
}

namespace pawlora {

class EventOSHandler;
class ServiceJournal;

/// A desktop schedules nothing for a program, so the game keeps the schedule itself and shows each notification that
/// falls due while it is in the background.
class NotificationOSWrapper final : public engine::Object, public INotificationOS {
public:
    NotificationOSWrapper(engine::Notifier& notifier, EventOSHandler& pauses, ServiceJournal& journal);

    void SendCustomNotification(const NotificationOSData& data) override;
    void CancelAllNotifications() override;

private:
    struct Scheduled {
        engine::DateTime Due;
        NotificationOSData Data;
    };

    void ShowWhatIsDue();

    engine::Notifier& _notifier;
    EventOSHandler& _pauses;
    ServiceJournal& _journal;
    /// The soonest first.
    std::vector<Scheduled> _schedule;
};

}  // namespace pawlora
