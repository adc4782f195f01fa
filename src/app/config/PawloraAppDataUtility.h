#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Device;
class Video;
}  // namespace engine

namespace pawlora {

struct PawloraAppData {
    std::string GameId;
    int AffiliateIdAndroid = 0;
    int AffiliateIdIOS = 0;
};

/// How this installation describes itself to analytics and support.
class PawloraAppDataUtility {
public:
    static constexpr const char* ProductName = "Pawlora";

    /// `userId` answers with the account's id, or 0 while there is no account.
    PawloraAppDataUtility(std::function<int64_t()> userId, engine::Device& device, engine::Video& video);

    const std::string& GetGameId() const { return _appData.GameId; }
    int GetAffiliateId() const { return _appData.AffiliateIdAndroid; }
    /// The only system that the backend knows this game on.
    static std::string GetOSID() { return "Android"; }
    /// What the game actually runs on.
    static std::string GetPlatform() { return "Linux"; }
    static std::string GetAppVersion();
    /// "null" without an account.
    std::string GetPlayerId() const;

    float GetDeviceSizeInInches() const;
    /// "Tablet" or "Phone".
    std::string GetDeviceType() const;
    /// As "UTC+01": whole hours, without daylight saving.
    std::string GetTimeZoneFormat() const;

    /// Set by the pause window's restart, for the map to find and clear.
    bool IsLevelRestarted = false;

private:
    std::function<int64_t()> _userId;
    engine::Device& _device;
    engine::Video& _video;
    PawloraAppData _appData;
};

}  // namespace pawlora
