#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/wiring/Launch.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace pawlora::drive {

using namespace engine;

struct DriverOptions {
    HeadlessOptions Platform;
    LaunchOptions Game{.Settings = Json::Object({{"BuildType", "debug"}})};

    /// Each points the game at a backend, and lets its requests out.
    void SetApiUrl(const std::string& url);
    void SetAnalyticsUrl(const std::string& url);
};

/// The real game on the headless platform, played by commands. docs/driver.md lists them.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    /// Runs one line and answers it. A command's failure is an answer too.
    Json Execute(std::string_view line);

    HeadlessPlatform& Platform() { return _platform; }
    Application& App() { return *_application; }
    World& GetWorld() { return _application->GetWorld(); }

    /// Starts the game anew on the same files. Without `quitFirst` the old one is given no chance to save.
    void Restart(bool quitFirst = true);

    // What commands are made of. Points are in canvas units; all of these throw once the game has quit.

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds. False if it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 12);

    int64_t Frames() const { return _frames; }
    /// Before and after each frame.
    Event<> Stepping;
    Event<> Stepped;
    /// In each frame that is drawn, once the world has run it and before its picture is drawn.
    Event<> Drawing;

private:
    void Launch();
    void Touch(PointerPhase phase, Vec2 point);

    int _errorsBefore = Log::ErrorCount();
    LaunchOptions _launchOptions;
    HeadlessPlatform _platform;
    std::unique_ptr<Application> _application;
    Lifetime _forwarding;
    int64_t _frames = 0;
};

}  // namespace pawlora::drive
