#pragma once

#include "engine/core/Object.h"
#include "engine/platform/Device.h"

namespace engine {

class Storage;

class SdlDevice final : public Device {
public:
    /// The id is drawn at the first start and kept in the storage, so it says nothing about the machine.
    explicit SdlDevice(Storage& storage);

    std::string Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string UniqueId() const override { return _uniqueId; }
    float Dpi() const override;

    DateTime UtcNow() const override { return SystemUtcNow(); }
    TimeSpan UtcOffset() const override;
    TimeSpan BaseUtcOffset() const override;

    void OpenUrl(const std::string& url, std::function<void()> onFailure) override;

private:
    std::string _uniqueId;
    /// Reports on the links handed to the system.
    Lifetime _openings;
};

}  // namespace engine
