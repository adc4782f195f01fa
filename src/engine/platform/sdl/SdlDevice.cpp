#include "engine/platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/storage/Storage.h"

namespace engine {

namespace {

std::string FirstLineOf(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

std::string KeptOrNewId(Storage& storage) {
    constexpr const char* file = "device-id";
    std::random_device random;
    const std::string fresh = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        if (const std::optional<std::string> kept = storage.Read(file)) return *kept;
        storage.Write(file, fresh);
    } catch (const StorageError& error) {
        Log::Warning("The device id lasts for this run only: {}", error.what());
    }
    return fresh;
}

}  // namespace

SdlDevice::SdlDevice(Storage& storage) : _uniqueId(KeptOrNewId(storage)) {}

std::string SdlDevice::Language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? AsciiLower(locales->language) : "en";
}

std::string SdlDevice::Model() const {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string SdlDevice::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

float SdlDevice::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

TimeSpan SdlDevice::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

TimeSpan SdlDevice::BaseUtcOffset() const {
    tzset();
    return TimeSpan::FromSeconds(-timezone);
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

}  // namespace engine
