/*
 * Connects to libnotify when the first notification is shown, not at construction, and tries again
 * with the next one if that fails.
 */
#include "engine/platform/notifications/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "engine/core/Log.h"

namespace engine {

DesktopNotifier::~DesktopNotifier() {
    if (notify_is_initted()) notify_uninit();
}

void DesktopNotifier::Show(const SystemNotification& notification) {
    if (!notify_is_initted() && !notify_init(_applicationName.c_str())) {
        return Log::Warning("Notifications are not available");
    }
    // The service reads a body as markup, and a summary as it stands.
    g_autofree gchar* message = g_utf8_make_valid(notification.Message.c_str(), -1);
    // Escaping needs valid UTF-8, hence the repair just before it.
    g_autofree gchar* body = g_markup_escape_text(message, -1);
    std::filesystem::path icon = _icon.parent_path() / (notification.Icon + ".png");
    // A name without a matching PNG falls back to the application's icon.
    if (!std::filesystem::exists(icon)) icon = _icon;
    NotifyNotification* shown = notify_notification_new(notification.Title.c_str(), body, icon.c_str());
    g_autoptr(GError) error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        Log::Warning("Cannot show a notification: {}", error ? error->message : "no reason given");
    }
    // Gives up only this side's reference; what the desktop is showing stays up.
    g_object_unref(shown);
}

}  // namespace engine
