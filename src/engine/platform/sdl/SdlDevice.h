#pragma once

#include "engine/platform/Device.h"

namespace engine {

class SdlDevice final : public Device {
public:
    std::string Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string UniqueId() const override;
    float Dpi() const override;

    DateTime UtcNow() const override { return SystemUtcNow(); }
    TimeSpan UtcOffset() const override;
    TimeSpan BaseUtcOffset() const override;

    void OpenUrl(const std::string& url) override;
};

}  // namespace engine
