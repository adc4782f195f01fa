#pragma once

#include <vector>

#include "analytics/notifications/INotificationOS.h"

namespace pawlora {

class NotificationOSModel;
class OwnedPetData;

/// A kind of notification.
class Notification {
public:
    explicit Notification(const NotificationOSModel& model) : _model(model) {}
    virtual ~Notification() = default;

    virtual std::vector<NotificationOSData> CreateNotificationsOSData() const = 0;

protected:
    const NotificationOSModel& _model;
};

/// One invitation, the next time the peak hour strikes.
class PeakHourNotification final : public Notification {
public:
    using Notification::Notification;

    std::vector<NotificationOSData> CreateNotificationsOSData() const override;
};

/// One for each power-up that will have cooled down, thinned out so as not to pester.
class PowerUpNotification final : public Notification {
public:
    using Notification::Notification;

    std::vector<NotificationOSData> CreateNotificationsOSData() const override;

    /// The thinning, of notifications that are sorted by delay.
    std::vector<NotificationOSData> RemoveNotifications(std::vector<NotificationOSData> candidates) const;

private:
    NotificationOSData CreateFor(const OwnedPetData& pet, engine::TimeSpan cooldown) const;
};

}  // namespace pawlora
