#pragma once

#include <filesystem>

#include "engine/platform/notifications/Notifier.h"

namespace engine {

/// Shows notifications through libnotify. A desktop without a notification service gets a warning in the log.
class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier(std::string applicationName, std::filesystem::path icon)
        : _applicationName(std::move(applicationName)), _icon(std::move(icon)) {}
    ~DesktopNotifier() override;

    void Show(const SystemNotification& notification) override;

private:
    std::string _applicationName;
    std::filesystem::path _icon;
};

}  // namespace engine
