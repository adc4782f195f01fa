#include "engine/platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

namespace {

/// Asks in each frame, without waiting, whether the opener has ended, until it has.
void ReportWhenEnded(Lifetime& owner, pid_t opener, std::function<void()> onFailure) {
    owner.OnNextFrame([&owner, opener, onFailure = std::move(onFailure)]() mutable {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == 0 || (ended < 0 && errno == EINTR)) return ReportWhenEnded(owner, opener, std::move(onFailure));
        // A child that cannot be waited for has been reaped elsewhere; it is taken to have opened the address.
        if (ended != opener || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
        Log::Warning("Cannot open a link: the opener ended with {}", status);
        if (onFailure) onFailure();
    });
}

}  // namespace

// The system's opener tells only by its exit whether anything took the address, and it may take a while to tell. The
// frames ask after it on the main thread, so that its report ends with the device and no thread outlives the game. The
// address is handed over as one argument, never through a shell.
void SdlDevice::OpenUrl(const std::string& url, std::function<void()> onFailure) {
    std::string opener = "xdg-open";
    std::string address = url;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ); failure != 0) {
        Log::Warning("Cannot open a link: {}", std::strerror(failure));
        _openings.OnNextFrame([onFailure = std::move(onFailure)] {
            if (onFailure) onFailure();
        });
        return;
    }
    ReportWhenEnded(_openings, child, std::move(onFailure));
}

}  // namespace engine
