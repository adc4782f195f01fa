#pragma once

namespace engine {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The system's language as a lower-case code such as "pt"; "en" when it names none.
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    /// Hands a web or mail address to the system. A failure is logged as a warning.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
