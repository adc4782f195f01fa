/*
 * Describes a local notification and the interface that schedules it or cancels them all, so the
 * code that decides what to send does not depend on the platform.
 */
#pragma once

#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace pawlora {

/// One notification to schedule.
struct NotificationOSData {
    // Drawn anew for each object built without an Id; a copy keeps the number of its source.
    int Id = engine::Random::Cosmetic().Range(0, std::numeric_limits<int>::max());
    engine::TimeSpan Delay;
    std::string Title;
    std::string Message;
    bool Multiline = true;
    bool Repeat = false;
    bool Sound = true;
    bool Vibrate = true;
    bool Light = true;
    std::string LargeIcon = "app_icon";
};

/// The system's schedule of local notifications.
class INotificationOS {
public:
    virtual ~INotificationOS() = default;

    virtual void SendCustomNotification(const NotificationOSData& data) = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace pawlora
