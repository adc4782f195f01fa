#include "engine/platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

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

enum class Opening { Waiting, Opened, Failed };

/// Looks again in each frame until the opener has said how it went.
void ReportWhenKnown(Lifetime& owner, std::shared_ptr<std::atomic<Opening>> outcome, std::function<void()> onFailure) {
    owner.OnNextFrame([&owner, outcome, onFailure = std::move(onFailure)]() mutable {
        switch (outcome->load(std::memory_order_acquire)) {
            case Opening::Waiting: return ReportWhenKnown(owner, outcome, std::move(onFailure));
            case Opening::Failed:
                if (onFailure) onFailure();
                return;
            case Opening::Opened: return;
        }
    });
}

}  // namespace

// The system's opener tells only by its exit whether anything took the address, and it may take a while to tell, so a
// thread of its own waits for it. The address is handed over as one argument, never through a shell.
void SdlDevice::OpenUrl(const std::string& url, std::function<void()> onFailure) {
    auto outcome = std::make_shared<std::atomic<Opening>>(Opening::Waiting);
    std::string opener = "xdg-open";
    std::string address = url;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ); failure != 0) {
        Log::Warning("Cannot open a link: {}", std::strerror(failure));
        outcome->store(Opening::Failed);
    } else {
        std::thread([child, outcome] {
            int status = 0;
            pid_t waited;
            while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
            }
            // A child that cannot be waited for has been reaped elsewhere; it is taken to have opened the address.
            const bool failed = waited == child && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
            if (failed) Log::Warning("Cannot open a link: the opener ended with {}", status);
            outcome->store(failed ? Opening::Failed : Opening::Opened, std::memory_order_release);
        }).detach();
    }
    ReportWhenKnown(_openings, std::move(outcome), std::move(onFailure));
}

}  // namespace engine
