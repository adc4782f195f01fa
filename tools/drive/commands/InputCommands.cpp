/*
 * Holds the commands that stand for a player's hands and the device: touches, keys, typing,
 * pausing and the clock. Handlers read their arguments from left to right, and bad input throws,
 * which the driver turns into a failed answer. Some commands run frames so that the game reacts at
 * once, while others only post or change something and leave the frames to a later command.
 */
#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

namespace pawlora::drive {
namespace {

Vec2 TakePoint(Driver& driver, Arguments& arguments) {
    // Braces guarantee evaluation from left to right, so the first number is x; function arguments
    // in parentheses would not.
    const Vec2 pixel{arguments.Number(), arguments.Number()};
    return driver.Platform().Screen.GetViewport().ToCanvas(pixel);
}

double TakeSeconds(Arguments& arguments, double least, double most) {
    const double seconds = arguments.Number();
    if (seconds < least || seconds > most) throw std::invalid_argument("the number of seconds is out of range");
    return seconds;
}

void Send(Driver& driver, InputEvent event) {
    driver.Platform().Controls.Post(std::move(event));
    driver.Step(2);
}

void Tap(Driver& driver, Arguments& arguments) {
    // Looks at the first word through a copy, so the original still holds both numbers of "tap 300
    // 200" when the point is taken.
    if (ParseDouble(Arguments(arguments).Word())) return driver.Tap(TakePoint(driver, arguments));

    const std::string_view name = arguments.Rest();
    const std::optional<ScreenControl> control = FindControl(name);
    if (!control) throw std::runtime_error(fmt::format("a tap would reach no control named \"{}\"", name));
    driver.Tap(control->Area.Center());
}

void Drag(Driver& driver, Arguments& arguments) {
    // Taken in a statement of its own, so the starting point is read before the end.
    const Vec2 from = TakePoint(driver, arguments);
    driver.Drag(from, TakePoint(driver, arguments));
}

void PlaceFinger(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer();
    const std::optional<PointerPhase> phase = ParseEnum<PointerPhase>(arguments.Word());
    if (!phase) throw std::invalid_argument("a finger can go Down, Move, go Up or Cancel");
    // No frame runs here, so several fingers can be placed before the game sees any of them. A
    // line reads "finger 1 Down 300 200": finger, phase, then pixels.
    driver.Platform().Controls.Post(PointerEvent{*phase, finger, TakePoint(driver, arguments)});
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Word());
    if (!key) throw std::invalid_argument("there is no such key");
    Send(driver, KeyEvent{*key});
}

void MoveClock(Driver& driver, Arguments& arguments) {
    // The product is 3,153,600,000 seconds, more than a 32-bit int holds; the `.0` makes the last
    // multiplication a floating-point one.
    constexpr double century = 100 * 365 * 86400.0;
    DateTime& clock = driver.Platform().Machine.Clock;
    // Moves relative to the clock's present value, backwards for a negative number, and runs no
    // frame.
    clock = clock + TimeSpan::FromSeconds(TakeSeconds(arguments, -century, century));
}

void SetPaused(Driver& driver, bool paused) {
    driver.Platform().Paused.Invoke(paused);
    driver.Step();
}

// Constructing the array registers its entries, so nothing else has to refer to it.
const Command commands[] = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(TakeSeconds(arguments, 0, 1e7)); }},
    {"tap", Tap},
    {"drag", Drag},
    {"finger", PlaceFinger},
    {"back", [](Driver& driver, Arguments&) { Send(driver, KeyEvent{Key::Back}); }},
    {"key", PressKey},
    {"type", [](Driver& driver, Arguments& arguments) { Send(driver, TextEvent{std::string(arguments.Rest())}); }},
    {"background", [](Driver& driver, Arguments&) { SetPaused(driver, true); }},
    {"foreground", [](Driver& driver, Arguments&) { SetPaused(driver, false); }},
    {"clock", MoveClock},
};

}  // namespace
}  // namespace pawlora::drive
