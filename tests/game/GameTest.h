#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

using namespace engine;

/// The real, wired game in this process, played by the driver's commands (docs/driver.md). Its files are in memory and
/// it has no network. While it runs, `Service<T>()` reaches every project-wide object.
class GameTest : public testing::Test {
protected:
    /// Change these before the game is launched.
    drive::DriverOptions Options;

    /// The first call launches the game, as does the first command.
    drive::Driver& Game();

    /// Runs a command and answers it. One that fails ends the test.
    Json Do(std::string_view command);
    template <class First, class... Rest>
    Json Do(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        return Do(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    void Wait(double seconds) { Game().Wait(seconds); }
    /// Ends the test if the condition does not come to hold.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    /// Waits until the control is within reach and at rest, and taps it.
    void Tap(std::string_view control);

    bool CanTap(std::string_view control);
    /// Whether a text on the screen contains this one.
    bool Shows(std::string_view text);
    bool IsOpen(std::string_view scene);
    /// The name of the window on top; empty when there is none.
    std::string Window();

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Game().GetWorld().ProjectScope().template Resolve<SignalBus>().Fire(signal);
    }

    /// The first component of that class anywhere in the world, active or not.
    template <class T>
    Ref<T> Find() {
        return Game().GetWorld().Root().template GetInChildren<T>();
    }

private:
    [[noreturn]] void Abandon(std::string_view reason);

    std::unique_ptr<drive::Driver> _driver;
};

}  // namespace pawlora
