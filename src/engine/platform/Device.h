#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

/// The real date and time. The game asks its device instead.
DateTime SystemUtcNow();

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The system's language as a lower-case code such as "pt"; "en" when it names none.
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The same on every run, and of no use for recognising the machine outside this game.
    virtual std::string UniqueId() const = 0;
    /// Pixels to the inch; 0 when unknown.
    virtual float Dpi() const = 0;

    virtual DateTime UtcNow() const = 0;
    /// Of local time now, and of the time zone without daylight saving.
    virtual TimeSpan UtcOffset() const = 0;
    virtual TimeSpan BaseUtcOffset() const = 0;

    /// Hands a web or mail address to the system, without waiting for it. When nothing opens it, the failure is logged
    /// as a warning and `onFailure` runs on the main thread, in a later frame.
    virtual void OpenUrl(const std::string& url, std::function<void()> onFailure = {}) = 0;

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = std::max(framesPerSecond, 1); }

private:
    int _targetFrameRate = 60;
};

}  // namespace engine
