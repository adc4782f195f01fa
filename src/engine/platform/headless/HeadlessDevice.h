#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Device.h"

namespace engine {

/// The same imaginary machine on every run. Its clock starts at a fixed noon and moves only when it is told to.
class HeadlessDevice final : public Device {
public:
    std::string Language() const override { return SystemLanguage; }
    std::string Model() const override { return "Headless"; }
    std::string OperatingSystem() const override { return "Headless 1.0"; }
    std::string UniqueId() const override { return "00000000000000000000000000000001"; }
    float Dpi() const override { return 96; }

    DateTime UtcNow() const override { return Clock; }
    TimeSpan UtcOffset() const override { return {}; }
    TimeSpan BaseUtcOffset() const override { return {}; }

    void OpenUrl(const std::string& url, std::function<void()> onFailure) override {
        OpenedUrls.push_back(url);
        if (!OpensUrls)
            _reports.OnNextFrame([onFailure = std::move(onFailure)] {
                if (onFailure) onFailure();
            });
    }

    std::string SystemLanguage = "en";
    DateTime Clock = DateTime::From({.Year = 2026, .Month = 6, .Day = 1, .Hour = 12});
    std::vector<std::string> OpenedUrls;
    /// Whether the system has anything that opens them.
    bool OpensUrls = true;

private:
    Lifetime _reports;
};

}  // namespace engine
