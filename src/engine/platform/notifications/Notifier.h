#pragma once

#include <string>
#include <vector>

namespace engine {

/// Plain text: neither title nor message is ever read as markup.
struct SystemNotification {
    std::string Title;
    std::string Message;
    /// The name of a PNG beside the application's icon, which is shown if there is no such file.
    std::string Icon;
};

/// The system's notification area.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Show(const SystemNotification& notification) = 0;
};

class HeadlessNotifier final : public Notifier {
public:
    void Show(const SystemNotification& notification) override { Shown.push_back(notification); }

    std::vector<SystemNotification> Shown;
};

}  // namespace engine
