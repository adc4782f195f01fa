/*
 * Drives a running game through text commands such as "debug Gems +50", "touch 3 3" and "board",
 * and checks what the debug tools do to the player's state, the board, the windows and the
 * platform. A test sends a command with Do, lets frames pass with Wait or WaitUntil, then reads
 * the outcome from the Json that a command returns, from a service, or from the scene. Commands
 * that need a level come after StartALevel, and those that need a pet come after an option that
 * picks one. The later tests cover the console itself: when its font is made, how it opens and
 * closes, and how it goes when production is simulated.
 */
#include <imgui.h>

#include <atomic>
#include <thread>

#include "analytics/notifications/NotificationOSModel.h"
#include "app/config/GameConfigModel.h"
#include "app/debug/DebugConsole.h"
#include "app/debug/DebugController.h"
#include "app/debug/DebugOptions.h"
#include "app/debug/TuningPanels.h"
#include "board/Project.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/WindowSignals.h"
#include "engine/render/Atlas.h"
#include "game/GameTest.h"
#include "net/rest/RestRequest.h"
#include "state/Gamestate.h"
#include "support/Folders.h"

namespace pawlora {
namespace {

// Holds no state of its own. Its helpers ask the running game afresh at each call, so they stay
// usable after a restart.
class DebugToolsTest : public GameTest {
protected:
    // Plays the design of level 6, which is why the tests below expect NextLevelNumber to stay 6
    // when a jump to another level is refused.
    void StartALevel() { Do("level {}", (SourceFolder() / "resources/Levels/006.level").string()); }

    // Needs a current session, since the pointer is read unchecked. A session that has no rule yet
    // counts as not waiting.
    static bool IsBoardWaiting() {
        const SessionInfo* session = SessionInfo::current();
        return session->rule && session->rule->GetMode() == PlayingMode::Wait;
    }

    // The saved session is removed before the restart, so the restarted game finds none to go on
    // with and the new level starts from its design.
    void StartAFreshLevel() {
        SessionInfo::RemoveSavedSession();
        Game().Restart(false);
        StartALevel();
    }

    // Asks for the whole board at each call, so the result is a snapshot that later touches don't
    // change. The answer is held in a local because the loop walks items inside it.
    Json Slot(int x, int y) {
        const Json board = Do("board");
        for (const Json& slot : board["slots"].Items()) {
            if (slot["x"].AsInt() == x && slot["y"].AsInt() == y) return slot;
        }
        // With no slot at that place the caller gets an empty value, which equals no booster's
        // name, so a check on "chip" fails rather than passes.
        return {};
    }

    // Counts only "SimpleBomb" chips. The other boosters have names of their own and don't add to
    // it.
    int Bombs() {
        const Json board = Do("board");
        return static_cast<int>(std::ranges::count_if(board["slots"].Items(),
                                                      [](const Json& slot) { return slot["chip"] == "SimpleBomb"; }));
    }
};

TEST_F(DebugToolsTest, AProductionBuildHasNone) {
    // The build type is set before the first frames run, so that the tools meet it when they would
    // start up.
    Options.Game.Settings.Set("BuildType", "production");
    Wait(1);
    // Execute is used here because its answer is the subject: a refused command has "ok" false.
    EXPECT_FALSE(Game().Execute("debug Gems +50").Get<bool>("ok"));
    // Both have to be missing: a button without a console, or a console without a button, fails
    // the check.
    EXPECT_FALSE(CanTap("Debug") || Find<DebugConsole>());
}

TEST_F(DebugToolsTest, OptionsThatNeedALevelOrAPetDoNothingWithoutOne) {
    Wait(1);
    // Comparing the whole state with this snapshot also catches a change in a value that no option
    // names.
    const Json before = Do("state")["state"];
    // "Level Number=9" stands before "Go To Level", so the jump has a real level to aim for and
    // still must not happen. "Bomb" comes last, so the tap below would meet a spawner had it been
    // armed.
    for (const char* option : {"Complete", "Fail", "Start Aftermatch", "BurnAllMoves", "Level Number=9", "Go To Level",
                               "Restart Level", "Evolve 1", "Pet Id=cat", "Pet Id=99", "Pet Level=3", "Pet Cards=3",
                               "Is New Pet", "Open Evolve Window", "Bomb"}) {
        Do("debug {}", option);
    }
    Do("tap 270 400");
    EXPECT_EQ(Do("state")["state"], before);
    EXPECT_EQ(Window(), "");
}

TEST_F(DebugToolsTest, CheatsGiveWhatTheirLabelsSay) {
    Wait(1);
    // "Pet1" stands before the level and cards options because these work on the current pet and
    // do nothing without one.
    for (const char* option :
         {"Keys +5", "Stars +5", "Elixir +5", "Gems +50", "Coins -1000", "Pet1", "Pet Level=3", "Pet Cards=7"})
        Do("debug {}", option);
    const Json state = Do("state")["state"];
    // The expected amounts equal the steps in the labels, so the test counts on a player who
    // starts with zero of each. Coins go from 0 to -1000: the cheat doesn't stop at zero.
    for (const auto& [resource, amount] :
         {std::pair{"Keys", 5}, {"Stars", 5}, {"Elixir", 5}, {"Gems", 50}, {"Coins", -1000}})
        EXPECT_EQ(state["PlayerResources"][resource].AsInt(), amount) << resource;
    const OwnedPetData& pet = *Service<PlayerPets>().GetCurrentPet();
    EXPECT_EQ(std::tuple(pet.PetId, pet.Level.Value(), pet.Cards.Value()), std::tuple(1, 3, 7));
}

TEST_F(DebugToolsTest, EveryOptionRunsInALevelWithoutAnError) {
    StartALevel();
    // The labels are copied out first, so the loop holds nothing that belongs to the options
    // service while the options run and the game restarts.
    std::vector<std::string> labels;
    std::ranges::transform(Service<DebugOptions>().All(), std::back_inserter(labels), &DebugOption::Label);
    std::erase(labels, "Simulate Production");  // takes the options away; see below
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        Do("debug {}", label);
        Wait(1.5);
        // Closes a temporary window that the option may have opened, so that it doesn't stay over
        // the board for the next one.
        Fire<CloseTemporaryWindowSignal>();
        // An option that leaves the board waiting lets the next one use the same level. After any
        // other, such as one that ends the level, the game starts over, so each option meets a
        // board that can take it.
        if (IsBoardWaiting()) continue;
        SessionInfo::RemoveSavedSession();
        Game().Restart(false);
        StartALevel();
    }
    // The log threshold is set statically, not through the game, so a restart is no way to reset
    // it. Whatever the options left there is replaced before other tests run.
    Log::SetThreshold(Log::Level::Info);
}

TEST_F(DebugToolsTest, AnArmedSpawnerPlacesOneBoosterAndARestartClearsIt) {
    StartALevel();
    Do("debug Bomb");
    Do("tap 30 330");  // beside the board, where there is no slot
    Wait(0.5);
    EXPECT_EQ(Bombs(), 0);
    // The miss above left the spawner armed, so the first touch on a slot places the bomb. The
    // second touch finds it disarmed, and the count stays 1 instead of reaching 2.
    Do("touch 3 3");
    Do("touch 4 4");
    EXPECT_EQ(Bombs(), 1);

    // Level 999 has no design, so the jump is refused, the next level stays 6, and the restart
    // below is still that of the level with the bomb.
    Do("debug Level Number=999");
    Do("debug Go To Level");
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 6);
    Do("debug Restart Level");
    Wait(1);
    // The count is read only after the pieces have come to rest, so it is that of the new board
    // and not of one still changing.
    Do("settle");
    EXPECT_EQ(Bombs(), 0);
}

TEST_F(DebugToolsTest, EachSpawnOptionPlacesItsBooster) {
    StartALevel();
    // Each booster gets a cell of its own on the diagonal, so no touch lands on one that an
    // earlier row placed.
    const std::tuple<const char*, int, const char*> spawns[] = {
        {"Rocket", 1, "RocketChip"}, {"Horiz.", 2, "HorizontalBomb"}, {"Vert.", 3, "VerticalBomb"},
        {"Ball", 4, "NodeBomb"},     {"Bomb", 5, "SimpleBomb"},
    };
    for (const auto& [label, cell, booster] : spawns) {
        Do("debug {}", label);
        Do("touch {} {}", cell, cell);
        EXPECT_EQ(Slot(cell, cell)["chip"], booster) << label;
    }
}

TEST_F(DebugToolsTest, LevelOptionsEndTheLevelAsTheirLabelsSay) {
    // Label, window that must follow, and stars on the board by then: completing gives 3, failing
    // and running out of moves give 0.
    const std::tuple<const char*, const char*, int> endings[] = {
        {"Complete", "ResultWindow", 3},
        {"Fail", "ResultWindow", 0},
        {"BurnAllMoves", "OutOfMovesWindow", 0},
    };
    StartALevel();
    for (const auto& [label, window, stars] : endings) {
        SCOPED_TRACE(label);
        Do("debug {}", label);
        WaitUntil(window, [&] { return Window() == window; });
        EXPECT_EQ(Do("board")["stars"].AsInt(), stars);
        // Runs after the last row too, so "Start Aftermatch" below gets a waiting board and not
        // one whose level has ended.
        StartAFreshLevel();
    }
    Do("debug Start Aftermatch");
    EXPECT_EQ(Do("board")["mode"], "Bonus");
}

// The rule takes another mode only from a waiting board: an ending asked for in a cascade would be half done.
TEST_F(DebugToolsTest, LevelOptionsDoNothingWhilePiecesMove) {
    StartALevel();
    Do("move");
    WaitUntil("a cascade", [] { return !IsBoardWaiting(); });
    // Taken once the cascade runs, so that the number of moves below can differ only by what the
    // options did.
    const Json during = Do("board");
    for (const char* label : {"Fail", "Complete", "Start Aftermatch", "BurnAllMoves"}) Do("debug {}", label);
    // Proves that the board was still moving after the last option. Had it come to rest earlier,
    // some option would have met a waiting board and the test would show nothing.
    ASSERT_FALSE(IsBoardWaiting());
    EXPECT_EQ(Do("board")["moves"], during["moves"]);

    // Once the pieces rest, the level must still be playing with no stars and no window, so an
    // option refused during the cascade isn't carried out late either.
    Do("settle");
    const Json after = Do("board");
    EXPECT_EQ(after["mode"], "Wait");
    EXPECT_TRUE(after["playing"].AsBool());
    EXPECT_EQ(after["stars"].AsInt(), 0);
    EXPECT_EQ(Window(), "");
}

TEST_F(DebugToolsTest, GoToLevelOpensThatLevelOnlyWhenItHasADesign) {
    StartALevel();
    // One text that is no number, and two numbers without a design. Each must leave the next level
    // at 6.
    for (const char* number : {"abc", "0", "999"}) {
        Do("debug Level Number={}", number);
        Do("debug Go To Level");
        EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 6) << number;
    }
    Do("debug Level Number=9");
    Do("debug Go To Level");
    // The session is tested before its rule because there may be none while the game changes
    // levels. The checks below read it unguarded and rely on this wait.
    WaitUntil("level 9", [] { return SessionInfo::current() && SessionInfo::current()->rule; });
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 9);
    EXPECT_EQ(SessionInfo::current()->level(), 9);
}

TEST_F(DebugToolsTest, WindowOptionsOpenTheirWindows) {
    Wait(1);
    // The evolve window needs a current pet; without one its option does nothing and the wait for
    // it would not end well.
    Do("debug Pet0");
    const std::pair<const char*, const char*> windows[] = {
        {"Open Animal Chest", "AnimalChestWindow"}, {"Open Star Chest", "StarChestWindow"},
        {"Open Rate Us", "RateUsWindow"},           {"ShowConnectionErrorWindow", "CommonWindow"},
        {"Open Evolve Window", "EvolveWindow"},
    };
    for (const auto& [label, window] : windows) {
        Do("debug {}", label);
        WaitUntil(window, [&] { return Window() == window; });
        Fire<CloseTemporaryWindowSignal>();
        Fire<CloseAllWindowsSignal>();
        // Waiting until no window is left keeps the next row from finding the one of this row
        // still open.
        WaitUntil("no window", [this] { return Window().empty(); });
    }
}

TEST_F(DebugToolsTest, LanguageOptionsSwitchTheTexts) {
    Wait(1);
    // Each row changes the language that the row before it set. EN stands last, so "Play" too has
    // to come from a switch and not from the start.
    for (const auto& [label, play] :
         {std::pair{"PL", "Graj"}, {"DE", "Spielen"}, {"ES", "Jugar"}, {"PT", "Jogar"}, {"EN", "Play"}}) {
        Do("debug {}", label);
        EXPECT_TRUE(Shows(play)) << label;
    }
}

TEST_F(DebugToolsTest, NotificationOptionsReachTheScheduler) {
    Wait(1);
    NotificationOSModel& model = Service<NotificationOSModel>();
    const int peakHour = model.PeakHour;
    Do("debug Peak Hour=x");
    // A text that is no number leaves the hour as it was, while the 15 below is taken.
    EXPECT_EQ(model.PeakHour, peakHour);
    Do("debug Peak Hour=15");
    Do("debug Hour Between Notification=3");
    EXPECT_EQ(std::pair(model.PeakHour, model.HourBetweenNotification), std::pair(15, 3));

    Do("debug SendAllNotification");
    Do("background");
    Do("clock 11");  // past the short delay of these, and short of any other
    Wait(0.1);
    EXPECT_FALSE(Game().Platform().Notifications.Shown.empty());
}

TEST_F(DebugToolsTest, SwitchesAndCoolDownsFollowTheirOptions) {
    Wait(1);
    Do("debug Pet0");
    // The network switch is read statically, so it is turned on again here and not left off for
    // whatever runs next.
    Do("debug Disable Network");
    EXPECT_FALSE(RestUtils::IsNetworkEnabled());
    Do("debug Enable Network");
    EXPECT_TRUE(RestUtils::IsNetworkEnabled());
    Do("debug Is New Pet");
    EXPECT_TRUE(Service<PlayerPets>().GetCurrentPet()->IsNewPet.Value());

    // A reference into the live configuration, so the option works on the value written here and
    // the check reads its result.
    TimeSpan& cooldown =
        Service<GameConfigModel>().GameConfig().Pets.PetsData.at(0).LevelUpInfos.at(0).LastUnlockedPowerUpRenewTime;
    cooldown = TimeSpan::FromHours(3) + TimeSpan::FromMinutes(30);
    // The cooldown shrinks to a sixtieth: 3 h 30 min is 12600 s, which becomes 210 s, or 3 min 30
    // s.
    Do("debug LowerCoolDowns");
    EXPECT_EQ(cooldown, TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(30));
}

TEST_F(DebugToolsTest, UnlockingChaptersAddsTheMissingOnes) {
    Do("debug Unlock Chapters");
    const auto& reached = Service<PlayerProgress>().LevelDataList;
    // Stops the test here if the list is too short, since the next line reads its third element.
    // That index, 2, holds chapter 3.
    ASSERT_GT(reached.size(), 2U);
    EXPECT_EQ(reached[2], (LevelData{3, 1, 1}));
    WaitUntil("the map", [this] { return IsOpen("Map"); });
}

TEST_F(DebugToolsTest, CheatsThatFindNoPetOrStageDoNothing) {
    Wait(1);
    // With a pet chosen, what stops the cheats is their bad argument and not the lack of a pet.
    Do("debug Pet0");
    const Json before = Do("state")["state"];
    DebugController& controller = Service<DebugController>();
    // The controller is called directly, not by commands, so an exception would reach
    // EXPECT_NO_THROW in this test.
    const std::pair<const char*, std::function<void()>> cheats[] = {
        {"an unknown pet", [&] { controller.SetPetId(99); }},
        {"a stage beyond the last", [&] { controller.GoToEvolutionStage(9); }},
        {"a pet id that is no number", [&] { controller.SetCurrentPetIdTo("cat"); }},
    };
    for (const auto& [what, cheat] : cheats) {
        SCOPED_TRACE(what);
        EXPECT_NO_THROW(cheat());
        EXPECT_EQ(Do("state")["state"], before);
    }
}

TEST_F(DebugToolsTest, TheBackKeyClosesTheConsoleAndGoesNoFurther) {
    StartALevel();
    Tap("Debug");
    Do("back");
    Wait(0.5);
    // Closing only deactivates the console's node, so Find still returns it. The first key press
    // must not open the pause window as well; the second one does.
    EXPECT_FALSE(Find<DebugConsole>()->GetNode().IsActiveSelf());
    EXPECT_EQ(Window(), "");
    Do("back");
    Wait(0.5);
    EXPECT_EQ(Window(), "PauseWindow");
}

/// What Dear ImGui allocates, on any thread, from when a test starts counting.
std::atomic<int> imGuiAllocations = 0;

// Call it before ImGui's first allocation, or that one goes uncounted. The functions are set for
// the whole process and stay set after the test. ImGui takes plain function pointers, so the
// lambdas can't capture, which is why the counter stands outside them.
void CountImGuisAllocations() {
    ImGui::SetAllocatorFunctions(
        [](size_t size, void*) {
            ++imGuiAllocations;
            return std::malloc(size);
        },
        [](void* block, void*) { std::free(block); });
}

// The picture lists three vertices for each triangle, without sharing: 3000 vertices are 1000
// triangles.
size_t TrianglesDrawn(drive::Driver& game) {
    return game.App().Picture().Vertices.size() / 3;
}

TEST_F(DebugToolsTest, TheConsolesFontIsMadeOnlyOnceTheConsoleOpens) {
    CountImGuisAllocations();
    Wait(1);
    // Time enough for a worker to have made it, had one been asked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Wait(0.1);
    EXPECT_EQ(imGuiAllocations, 0);

    // The picture without the console is the measure. Its letters add far more than 1000
    // triangles' worth of margin needs, while an empty panel would add few.
    const size_t home = TrianglesDrawn(Game());
    Do("key Console");
    // However far the workers are, it shows a few frames later at the latest, with its letters.
    Wait(engine::PageTimes::LongestWait + 0.1);
    EXPECT_GT(imGuiAllocations, 0);
    EXPECT_GT(TrianglesDrawn(Game()), home + 1000);
}

TEST_F(DebugToolsTest, TheConsoleMayCloseOrGoBeforeItsFontIsMade) {
    Wait(1);
    const size_t home = TrianglesDrawn(Game());
    // Closed in the frames after it was asked for, the font is let go, and asked for again when it opens again.
    Do("key Console");
    // The key toggles, so two presses leave the console closed and the three further down, open,
    // close, open, leave it open.
    Do("key Console");
    Wait(0.5);
    EXPECT_FALSE(Find<DebugConsole>()->GetNode().IsActiveSelf());
    Do("key Console");
    Do("key Console");
    Do("key Console");
    Wait(engine::PageTimes::LongestWait + 0.1);
    EXPECT_GT(TrianglesDrawn(Game()), home + 1000);

    // The tools go while a worker may still be making the font.
    Game().Restart(false);
    Wait(1);
    // The console opens and the tools are taken away with no wait between, so the font may still
    // be in the making. The game must go on: "Play" can be tapped afterwards.
    Do("key Console");
    Do("debug Simulate Production");
    Wait(0.5);
    EXPECT_FALSE(Find<DebugConsole>());
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(DebugToolsTest, SimulatingProductionTakesTheToolsAway) {
    Wait(1);
    // The console is opened first, so the test covers taking away one that is in use. Afterwards
    // neither the command nor the key may bring it back.
    Tap("Debug");
    Do("debug Simulate Production");
    Wait(0.1);
    EXPECT_FALSE(Find<DebugConsole>() || CanTap("Debug"));
    EXPECT_FALSE(Game().Execute("debug Gems +50").Get<bool>("ok"));
    Do("key Console");
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(DebugToolsTest, TheTuningPanelsSetTheBoardsNumbers) {
    StartALevel();
    // The panel is switched on directly by its node, without going through an option.
    Find<SwapSensitivityDebug>()->GetNode().SetActive(true);
    Wait(0.1);
    Project& project = *Project::main();
    // Suffix of the field and button names, text to type, the number it must reach, and its value.
    // The first row has no suffix, the rest count from #2. The values are exact in binary, so they
    // can be compared with EXPECT_EQ.
    const std::tuple<const char*, const char*, float Project::*, float> rows[] = {
        {"", "0.25", &Project::swap_sensivity, 0.25f}, {"#2", "3000", &Project::chip_acceleration, 3000},
        {"#3", "40", &Project::chip_max_velocity, 40}, {"#4", "7", &Project::chip_start_velosity, 7},
        {"#5", "0.5", &Project::swap_duration, 0.5f},  {"#6", "0.125", &Project::after_match_delay, 0.125f},
    };
    // Typing alone isn't what is tested: the text goes to the focused field, and "Set" with the
    // same suffix hands it to the project.
    for (const auto& [row, text, number, expected] : rows) {
        SCOPED_TRACE(text);
        Tap(fmt::format("Field{}", row));
        Do("type {}", text);
        Tap(fmt::format("Set{}", row));
        EXPECT_EQ(project.*number, expected);
    }
    // A text that is no number leaves the number as it is.
    Tap("Field");
    Do("type x");
    Tap("Set");
    EXPECT_EQ(project.swap_sensivity, 0.25f);
}

TEST_F(DebugToolsTest, TheConsoleTakesTaps) {
    Tap("Debug");
    // Checked before any wait: an open console keeps taps from the game at once, even though it
    // isn't drawn yet.
    EXPECT_FALSE(CanTap("Play"));
    // It shows once its font is made, a few frames later at the latest.
    Wait(engine::PageTimes::LongestWait);
    // The point has to lie on the option that gives 5 keys. If the console's layout or the order
    // of its options changes, it must move along.
    Do("tap 50 100");
    Wait(0.1);
    EXPECT_EQ(Service<PlayerResources>().Keys.Value(), 5);
}

}  // namespace
}  // namespace pawlora
