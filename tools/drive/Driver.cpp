/*
 * Runs the game frame by frame and turns command lines into calls on it. `Execute` finds the
 * command, whose handler calls back into the methods here; waits, taps and drags all advance the
 * game through `Step`, which alone counts frames. The platform outlives each application, so a
 * restart finds it as the last run left it.
 */
#include "drive/Driver.h"

#include "drive/Command.h"
#include "engine/core/Strings.h"

namespace pawlora::drive {

namespace {

void SetAddress(DriverOptions& options, const std::string& key, const std::string& url) {
    // A service whose address is not given stays out of reach.
    if (!options.Platform.Online) {
        options.Game.Settings.Overlay(Json::Object({{"Rest", Json::Object({{"ApiUrl", ""}, {"AnalyticsUrl", ""}})}}));
    }
    // From here on the blanking above is skipped, so setting a second address keeps the first.
    options.Platform.Online = true;
    options.Game.Settings.Overlay(Json::Object({{"Rest", Json::Object({{key, url}})}}));
}

}  // namespace

void DriverOptions::SetApiUrl(const std::string& url) {
    SetAddress(*this, "ApiUrl", url);
}

void DriverOptions::SetAnalyticsUrl(const std::string& url) {
    SetAddress(*this, "AnalyticsUrl", url);
}

Driver::Driver(const DriverOptions& options) : _launchOptions(options.Game), _platform(options.Platform) {
    Launch();
}

Driver::~Driver() {
    if (_application) _application->Quit();
}

void Driver::Restart(bool quitFirst) {
    if (quitFirst) _application->Quit();
    // The old application is gone before the new one is built on the same platform; assigning over
    // it would build the new one first.
    _application.reset();
    ++_launchOptions.Seed;
    Launch();
}

void Driver::Launch() {
    _application = pawlora::Launch(_platform, _launchOptions);
    // Subscribers listen to the driver's own event, so they need not subscribe again after a
    // restart.
    _application->Drawing.Subscribe(_forwarding, [this] { Drawing.Invoke(); });
}

Json Driver::Execute(std::string_view line) {
    Json answer = Json::Object({{"ok", true}});
    try {
        Arguments arguments(line);
        const Command& command = Command::Named(arguments.Word());
        answer.Overlay(command.Run(*this, arguments));
    } catch (const std::exception& error) {
        answer = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    // Set after the handler's members are overlaid, so these values win over namesakes, and
    // failures carry them too.
    answer.Set("frame", _frames);
    // Counted since the driver was constructed, not since this command or the last restart.
    answer.Set("errors", Log::ErrorCount() - _errorsBefore);
    if (_application->HasQuit()) answer.Set("quit", true);
    return answer;
}

void Driver::Step(int frames) {
    if (_application->HasQuit()) throw std::runtime_error("the game has quit");
    // A quit halfway ends the loop quietly; it is the next call that throws.
    for (int frame = 0; frame < frames && !_application->HasQuit(); ++frame, ++_frames) {
        Stepping.Invoke();
        _application->Step();
        Stepped.Invoke();
    }
}

void Driver::Wait(double seconds) {
    // Rounds up to whole frames, with a little slack for floating-point noise: 3.2 frames become
    // 4, but 3.000001 stay 3.
    Step(static_cast<int>(std::ceil(seconds / HeadlessPlatform::FrameSeconds - 0.01)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (double waited = 0; !condition(); waited += HeadlessPlatform::FrameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Touch(PointerPhase::Down, point);
    Step(2);
    Touch(PointerPhase::Up, point);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(PointerPhase::Down, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands exactly on `to`: from 0 to 120 in 12 frames, the finger goes 10, 20
        // and so on up to 120.
        Touch(PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Touch(PointerPhase::Up, to);
    Step(2);
}

void Driver::Touch(PointerPhase phase, Vec2 point) {
    // No finger can come down outside the window, where a board that is sliding in has nothing to cover it.
    if (phase == PointerPhase::Down && !GetWorld().Root().WorldRect().Contains(point)) return;
    _platform.Controls.Post(PointerEvent{phase, 0, point});
}

}  // namespace pawlora::drive
