// Plays driver commands from standard input in a real window, with sound, and answers each with what its frames cost.
// tools/speed/measure makes a report of that.

#include <chrono>
#include <iostream>

#include "drive/Driver.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlVideo.h"

namespace pawlora::drive {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Shows every frame that the driver steps, and times the two together.
class FrameTimer : public Object {
public:
    FrameTimer(Driver& driver, Video& window) : _driver(driver), _window(window) {
        driver.Stepping.Subscribe(*this, [this] { _start = Clock::now(); });
        driver.Stepped.Subscribe(*this, &FrameTimer::Show);
    }

    /// The frames since the last call: each one's whole time and, in "step", the game's part of it before the picture
    /// is shown.
    Json Take() {
        return Json::Object({{"ms", std::exchange(_milliseconds, {})},
                             {"step", std::exchange(_steps, {})},
                             {"draw_calls", std::exchange(_drawCalls, 0)}});
    }

private:
    void Show() {
        _steps.push_back(Since(_start));
        SDL_PumpEvents();
        const Frame& frame = _driver.App().Picture();
        _window.Present(frame);
        _milliseconds.push_back(Since(_start));
        _drawCalls = std::max(_drawCalls, static_cast<int>(frame.Batches.size()));
    }

    Driver& _driver;
    Video& _window;
    Clock::time_point _start;
    std::vector<double> _milliseconds;
    std::vector<double> _steps;
    int _drawCalls = 0;
};

void Measure(const char* dataDirectory) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("There is no display");
    // Waiting for the display is no part of what a frame costs.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    DriverOptions options;
    SdlVideo window({.Title = "Pawlora", .Size = options.Platform.Size});
    const std::unique_ptr<Audio> loudspeaker = OpenSdlAudio();
    options.Platform.Window = &window;
    options.Platform.Loudspeaker = loudspeaker.get();
    if (dataDirectory) options.Platform.DataDirectory = dataDirectory;

    Driver driver(options);
    FrameTimer timer(driver, window);
    for (std::string line; std::getline(std::cin, line);) {
        Json answer = driver.Execute(line);
        answer.Overlay(timer.Take());
        std::cout << answer.Dump() << std::endl;
    }
}

}  // namespace
}  // namespace pawlora::drive

int main(int argc, char** argv) {
    try {
        pawlora::drive::Measure(argc > 1 ? argv[1] : nullptr);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pawlora-bench-frames: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
