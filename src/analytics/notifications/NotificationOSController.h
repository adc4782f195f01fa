#pragma once

#include "analytics/notifications/EventOSHandler.h"
#include "analytics/notifications/NotificationOSModel.h"
#include "analytics/notifications/Notifications.h"

namespace pawlora {

/// Schedules the notifications when the player leaves, and cancels them all when the player comes back.
class NotificationOSController final : public engine::Object, public IOnPause {
public:
    NotificationOSController(NotificationOSModel& model, INotificationOS& system, EventOSHandler& pauses);

    void OnPause(bool isPaused) override;
    /// Cancels nothing first.
    void SendOSNotification() { SendNotifications(false); }
    void CancelAllOSNotification() { _system.CancelAllNotifications(); }

    // For the debug options.
    void SendAllNotificationAfterSecond() { SendNotifications(true); }
    void SetPeakHour(int hour) { _model.PeakHour = hour; }
    void SetHourBetweenNotification(int hours) { _model.HourBetweenNotification = hours; }

private:
    void SendNotifications(bool isTest);

    NotificationOSModel& _model;
    INotificationOS& _system;
    PeakHourNotification _peakHour{_model};
    PowerUpNotification _powerUps{_model};
};

}  // namespace pawlora
