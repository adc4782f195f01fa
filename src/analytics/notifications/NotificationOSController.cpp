/*
 * Answers each pause by scheduling what the two kinds of notification create, and each return by
 * cancelling the whole schedule.
 */
#include "analytics/notifications/NotificationOSController.h"

namespace pawlora {

NotificationOSController::NotificationOSController(NotificationOSModel& model, INotificationOS& system,
                                                   EventOSHandler& pauses)
    : _model(model), _system(system) {
    pauses.AddToEventOnPause(*this);
}

void NotificationOSController::OnPause(bool isPaused) {
    if (isPaused) return SendOSNotification();
    CancelAllOSNotification();
}

void NotificationOSController::SendNotifications(bool isTest) {
    // Must be set before the kinds are asked, since they read it through the model for their
    // delays and, for power-ups, to skip the thinning. Each call overwrites it, so a test run does
    // not carry over to the next pause.
    _model.TestNotification = isTest;
    if (!_model.IsConfigured()) return;
    const Notification* kinds[] = {&_peakHour, &_powerUps};
    for (const Notification* kind : kinds) {
        for (const NotificationOSData& data : kind->CreateNotificationsOSData()) _system.SendCustomNotification(data);
    }
}

}  // namespace pawlora
