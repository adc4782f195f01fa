/*
 * Plays the game as a willing player would, sending text commands to the driver and looking at the
 * screen in between. Advance takes one step: a restart, a tutorial step, a move, or a tap on a
 * control that leads on, which may grow into a search of the map. FindWayToMove repeats such steps
 * until a move is counted. InventPast instead writes a past straight into the game's services,
 * then restarts.
 */
#include "endurance/trials/Player.h"

#include "drive/Screen.h"
#include "engine/scene/Scenes.h"
#include "gameplay/tutorials/TutorialController.h"
#include "levels/play/BareBoard.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora::endurance {
namespace {

constexpr int PetKinds = 6;
/// Pets evolve on leaving 3 and 7.
constexpr int PetLevels[] = {1, 1, 2, 3, 3, 4, 7, 7, 8};
constexpr int LongestWayFrames = 240 / HeadlessPlatform::FrameSeconds;
constexpr size_t CommandsRemembered = 40;

/// The controls that lead on, the most pressing first.
constexpr std::string_view WayOn[] = {"ConfirmName", "ClaimPet",      "Claim",           "OpenChest", "Choose",
                                      "Resume",      "OpenStarChest", "OpenAnimalChest", "NextLevel", "Play",
                                      "PlayLevel",   "Map",           "Close",           "MapTab"};

// The game number tells the third move of one game from the third of the next. Without a session,
// or before the first swap, the count is 0.
std::pair<std::string, int> MovesSoFar() {
    const SessionInfo* session = SessionInfo::current();
    if (!session || session->swapEvent == 0) return {};
    return {session->GameNumber(), session->swapEvent};
}

}  // namespace

void Player::InventPast(int levelsWon) {
    _driver.Wait(1);
    if (levelsWon == 0) return;
    InventPets();
    auto& levels = Service<PawloraLevelDataUtility>();
    // Each pass wins the level that is due. From a fresh game, five wins leave level 6 next, which
    // the check of levelsWon + 1 below relies on.
    for (int won = 0; won < levelsWon; ++won) {
        levels.RecentlyPlayedLevel = Service<PlayerProgress>().NextLevelNumber.Value();
        levels.UpdatePlayerProgressAndIncrementNextLevelNumber();
    }
    if (!levels.IsTutorialLevel(levelsWon + 1)) {
        auto& wallet = Service<PlayerResources>();
        for (ReactiveInt* currency : {&wallet.Coins, &wallet.Gems, &wallet.Elixir})
            currency->Set(Pick(_dice, std::array{0, 7, 60, 900, 50'000}));
        // Range leaves out its upper end: 0 to 69 stars here, 0 to 3 of each count below.
        wallet.Stars.Set(_dice.Range(0, 70));
        for (ReactiveInt* count : {&wallet.Keys, &wallet.Chests, &wallet.AnimalChests}) count->Set(_dice.Range(0, 4));
    }
    Do("restart");
}

void Player::InventPets() {
    auto& pets = Service<PlayerPets>();
    const int first = _dice.Range(0, 3);
    for (int id = 0; id < PetKinds; ++id) {
        // The first pet is always owned, since it gets selected below; each other kind has one
        // chance in three.
        if (id != first && _dice.Range(0, 3) > 0) continue;
        const int level = Pick(_dice, PetLevels);
        pets.AddOwnedPet(std::make_unique<OwnedPetData>(id, "Rex", Pick(_dice, std::array{0, 3, 40}), false, level));
    }
    pets.Select(first);
}

// One time in eight a step passes over the lesson, and likewise the board's move, so that a player
// who is stuck there tries something else.
void Player::Advance() {
    if (_driver.App().HasQuit()) {
        Do("restart");
    } else if (Service<TutorialController>().IsTutorialActive() && _dice.Range(0, 8) > 0) {
        Do("follow");
    } else if (IsBoardWaiting() && !drive::TopWindowName() && _dice.Range(0, 8) > 0) {
        Do("move");
    } else {
        TapOnwards();
    }
    Do("wait 0.4");
}

void Player::TapOnwards() {
    const auto controls = drive::ReachableControls();
    if (controls.empty()) return void(Do("tap 270 480"));
    if (IsBoardWaiting() && !drive::TopWindowName() && _dice.Range(0, 2) == 0) return void(Do("touch 4 4"));
    // With Claim and Close both shown, Claim is tapped four times in five, and Close four times in
    // 25.
    for (const std::string_view name : WayOn) {
        // Passing one over now and then is the way out of a round that leads nowhere.
        if (std::ranges::count(controls, name, &drive::ScreenControl::Name) == 0 || _dice.Range(0, 5) == 0) continue;
        Do(fmt::format("tap {}", name));
        // The search only brings PlayLevel into view. A later step taps it, as it stands before
        // MapTab in the list.
        if (name == "MapTab") SearchMap();
        return;
    }
    if (_dice.Range(0, 6) == 0) Do("tap " + Pick(_dice, controls).Name);
}

/// The map may have been left at a chapter that is finished, or not yet reached.
void Player::SearchMap() {
    constexpr int chapters = 8;
    constexpr float swipeOfOneChapter = 320;
    const Viewport viewport = _driver.Platform().Screen.GetViewport();
    const Vec2 from = viewport.ToWindow({0, 0});
    // Rolled once for the whole search, so that the swipes add up. After a wrong guess, a later
    // search rolls again.
    const Vec2 to = viewport.ToWindow({0, _dice.Range(0, 2) == 0 ? swipeOfOneChapter : -swipeOfOneChapter});
    Do("wait 0.6");
    for (int swipe = 0; swipe < chapters && drive::FindControl("MapTab") && !FindOpenLevel(); ++swipe) {
        Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        Do("wait 1.2");
    }
}

bool Player::FindOpenLevel() {
    for (const drive::ScreenControl& control : drive::ReachableControls()) {
        // NormalTab#2 is compared as NormalTab but tapped by its full name; a name without # stays
        // whole.
        const std::string name = control.Name.substr(0, control.Name.find('#'));
        if (drive::FindControl("PlayLevel")) break;
        if (name != "NormalTab" && name != "ChallengingTab" && name != "ExpertTab") continue;
        Do("tap " + control.Name);
        Do("wait 0.3");
    }
    return drive::FindControl("PlayLevel").has_value();
}

bool Player::FindWayToMove() {
    const auto before = MovesSoFar();
    const int64_t deadline = _driver.Frames() + LongestWayFrames;
    while (_driver.Frames() < deadline) {
        Advance();
        // Leaving a board turns move 5, say, into the empty pair, which differs from before but is
        // no move; hence the check of the count.
        if (const auto now = MovesSoFar(); now.second > 0 && now != before) return true;
    }
    return false;
}

Json Player::Do(const std::string& command) {
    Log::Debug("> {}", command);
    const Json answer = _driver.Execute(command);
    _latest.push_back(answer["ok"].AsBool() ? command : fmt::format("{} ({})", command, answer["error"].AsString()));
    if (_latest.size() > CommandsRemembered) _latest.pop_front();
    return answer;
}

std::string Player::Whereabouts() {
    // Asks the driver directly, because Do would add these queries to the latest commands and push
    // older ones out.
    const Json screen = _driver.Execute("screen");
    std::vector<std::string> controls;
    for (const Json& control : screen["controls"].Items()) controls.push_back(control["name"].AsString());
    const Json board = _driver.Execute("board");
    return fmt::format(
        "  frame {}, level {}, scenes {}, window {}\n  board {}, {} moves, score {}\n  texts: {}\n  controls: {}\n  "
        "latest: {}",
        _driver.Frames(), Service<PlayerProgress>().NextLevelNumber.Value(), screen["scenes"].Dump(),
        screen["window"].Dump(), board["mode"].AsString(), board["moves"].AsInt(), board["score"].AsInt(),
        screen["texts"].Dump(), fmt::join(controls, " "), fmt::join(_latest, "; "));
}

}  // namespace pawlora::endurance
