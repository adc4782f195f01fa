/*
 * Brings up the desktop's ports together, hands them to a scope and drives them frame by frame.
 * BeginFrame waits for the pacer, drains SDL's event queue into the controls, then lets the
 * controls and the sound begin their frame. Window events also decide whether the game counts as
 * minimised, which slows the frames and raises Paused.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/http/CurlHttp.h"
#include "engine/platform/notifications/DesktopNotifier.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/platform/storage/DiskStorage.h"

namespace engine {

namespace {

constexpr int MinimisedFrameRate = 5;

/// SDL also turns SIGINT and SIGTERM into its quit event.
struct SdlLibrary {
    SdlLibrary() {
        // Hints are set ahead of SDL_Init so that they hold from the start.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("There is no display to open a window on");

        // Left to itself SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver chosen through the environment is accepted, even one that shows nothing.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run for a constructor that throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
        }
    }
    ~SdlLibrary() { SDL_Quit(); }
};

}  // namespace

struct SdlPlatform::Ports {
    Ports(const WindowOptions& window, const std::filesystem::path& dataDirectory)
        : Files(dataDirectory), Window(window), Notifications(window.Title, window.Icon) {}

    // The order of these members matters. The storage comes before the device that reads its id
    // from it, and the library before the window and the sound that need SDL. Destruction runs
    // backwards, so the sound and the window are gone before SDL_Quit.
    DiskStorage Files;
    SdlLibrary Library;
    SdlVideo Window;
    SdlInput Controls{Window};
    SdlDevice Machine{Files};
    CurlHttp Web;
    DesktopNotifier Notifications;
    std::unique_ptr<Audio> Speaker = OpenSdlAudio();
};

SdlPlatform::SdlPlatform(const WindowOptions& window, const std::filesystem::path& dataDirectory)
    : _ports(std::make_unique<Ports>(window, dataDirectory)) {}

// Defaulted here because Ports must be a complete type where its unique_ptr is destroyed.
SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::Provide(Scope& scope) {
    // The ports stay owned by _ports, so what is bound here is good only while this platform
    // lives.
    scope.BindInstance<Video>(_ports->Window);
    scope.BindInstance<Input>(_ports->Controls);
    scope.BindInstance<Device>(_ports->Machine);
    scope.BindInstance<Storage>(_ports->Files);
    scope.BindInstance<Http>(_ports->Web);
    scope.BindInstance<Notifier>(_ports->Notifications);
    scope.BindInstance<Audio>(*_ports->Speaker);
}

float SdlPlatform::BeginFrame() {
    // Even a minimised game keeps taking events, about every 200 ms, or it would never notice
    // being restored.
    const float seconds = _pacer.Wait(_minimised ? MinimisedFrameRate : _ports->Machine.TargetFrameRate());
    // Comes before the sound's turn, so that a change of Paused is announced before newly decoded
    // effects are started.
    TakeEvents();
    _ports->Controls.BeginFrame();
    _ports->Speaker->BeginFrame();
    return seconds;
}

void SdlPlatform::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _ports->Controls.Take(event);
        if (event.type == SDL_QUIT) QuitRequested.Invoke();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        }
    }
}

void SdlPlatform::SetMinimised(bool minimised) {
    // Raises Paused only on a real change: a restore followed by a shown event announces it once.
    if (std::exchange(_minimised, minimised) != minimised) Paused.Invoke(minimised);
}

}  // namespace engine
