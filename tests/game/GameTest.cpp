/*
 * Plays the game through a driver that is created on first use and kept for the whole test. Failed
 * commands and waits end in one exception that carries a dump of the screen.
 */
#include "game/GameTest.h"

#include "engine/scene/Scenes.h"

namespace pawlora {

drive::Driver& GameTest::Game() {
    // The options are read here, so changing them later has no effect on the running game.
    if (!_driver) _driver = std::make_unique<drive::Driver>(Options);
    return *_driver;
}

Json GameTest::Do(std::string_view command) {
    const Json answer = Game().Execute(command);
    if (!answer["ok"].AsBool()) Abandon(fmt::format("\"{}\" failed: {}", command, answer["error"].AsString()));
    return answer;
}

void GameTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!Game().WaitUntil(condition, seconds)) Abandon(fmt::format("Waited in vain until {}", what));
}

void GameTest::Tap(std::string_view control) {
    Do("await {}", control);
    Do("tap {}", control);
}

bool GameTest::CanTap(std::string_view control) {
    // The search takes no driver, so the game is launched first.
    Game();
    return drive::FindControl(control).has_value();
}

bool GameTest::Shows(std::string_view text) {
    Game();
    return std::ranges::any_of(drive::VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool GameTest::IsOpen(std::string_view scene) {
    return Game().GetWorld().GetScenes().IsOpen(scene);
}

std::string GameTest::Window() {
    Game();
    return drive::TopWindowName().value_or("");
}

void GameTest::Abandon(std::string_view reason) {
    // Calls the driver directly, since a failing command run through Do would lead back here.
    throw std::runtime_error(fmt::format("{}\nThe screen: {}", reason, Game().Execute("screen").Dump()));
}

}  // namespace pawlora
