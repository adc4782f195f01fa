/*
 * Reads the game's ids once, on construction, and works out the rest on request: the player's id
 * from a callback, the screen's diagonal from pixels and dpi, and the device type from that
 * diagonal. If the app data cannot be read, the ids stay empty or zero and the game goes on.
 */
#include "app/config/PawloraAppDataUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Video.h"

namespace pawlora {

using namespace engine;

namespace {

constexpr float LowestCredibleDpi = 25;
constexpr float HighestCredibleDpi = 1000;
constexpr float AssumedDpi = 150;
constexpr float LargestPhoneInches = 6.5f;

PawloraAppData ReadAppData() {
    try {
        const Json json = Json::Parse(Resources::Read("PawloraAppData.json"));
        return {json.Get<std::string>("GameId"), json.Get<int>("AffiliateIdAndroid"), json.Get<int>("AffiliateIdIOS")};
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read the app data: {}", error.what());
        return {};
    }
}

}  // namespace

PawloraAppDataUtility::PawloraAppDataUtility(std::function<int64_t()> userId, Device& device, Video& video)
    : _userId(std::move(userId)), _device(device), _video(video), _appData(ReadAppData()) {}

std::string PawloraAppDataUtility::GetAppVersion() {
    return PAWLORA_VERSION;
}

std::string PawloraAppDataUtility::GetPlayerId() const {
    const int64_t userId = _userId();
    return userId > 0 ? std::to_string(userId) : "null";
}

float PawloraAppDataUtility::GetDeviceSizeInInches() const {
    float dpi = _device.Dpi();
    // Besides odd reports, this keeps a dpi of zero out of the division below.
    if (dpi < LowestCredibleDpi || dpi > HighestCredibleDpi) dpi = AssumedDpi;
    // A screen of 1200 by 1600 pixels at 200 dpi is 6 by 8 inches, so 10 across, which counts as a
    // tablet.
    return glm::length(Vec2(_video.Size().Width, _video.Size().Height) / dpi);
}

std::string PawloraAppDataUtility::GetDeviceType() const {
    return GetDeviceSizeInInches() > LargestPhoneInches ? "Tablet" : "Phone";
}

std::string PawloraAppDataUtility::GetTimeZoneFormat() const {
    // The width of three includes the sign: 1 gives "+01" and -5 gives "-05".
    return fmt::format("UTC{:+03}", _device.BaseUtcOffset().Hours());
}

}  // namespace pawlora
