#include "app/debug/DebugConsole.h"
#include "app/debug/DebugOptions.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/WindowSignals.h"
#include "game/GameTest.h"
#include "state/Gamestate.h"
#include "support/Folders.h"

namespace pawlora {
namespace {

class DebugToolsTest : public GameTest {
protected:
    void StartALevel() { Do("level {}", (SourceFolder() / "resources/Levels/006.level").string()); }

    static bool IsBoardWaiting() {
        const SessionInfo* session = SessionInfo::current();
        return session->rule && session->rule->GetMode() == PlayingMode::Wait;
    }

    int Bombs() {
        const Json board = Do("board");
        return static_cast<int>(std::ranges::count_if(board["slots"].Items(),
                                                      [](const Json& slot) { return slot["chip"] == "SimpleBomb"; }));
    }
};

TEST_F(DebugToolsTest, AProductionBuildHasNone) {
    Options.Game.Settings.Set("BuildType", "production");
    Wait(1);
    EXPECT_FALSE(Game().Execute("debug Gems +50").Get<bool>("ok"));
    EXPECT_FALSE(CanTap("Debug") || Find<DebugConsole>());
}

TEST_F(DebugToolsTest, OptionsThatNeedALevelOrAPetDoNothingWithoutOne) {
    Wait(1);
    const Json before = Do("state")["state"];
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
    for (const char* option :
         {"Keys +5", "Stars +5", "Elixir +5", "Gems +50", "Coins -1000", "Pet1", "Pet Level=3", "Pet Cards=7"})
        Do("debug {}", option);
    const Json state = Do("state")["state"];
    for (const auto& [resource, amount] :
         {std::pair{"Keys", 5}, {"Stars", 5}, {"Elixir", 5}, {"Gems", 50}, {"Coins", -1000}})
        EXPECT_EQ(state["PlayerResources"][resource].AsInt(), amount) << resource;
    const OwnedPetData& pet = *Service<PlayerPets>().GetCurrentPet();
    EXPECT_EQ(std::tuple(pet.PetId, pet.Level.Value(), pet.Cards.Value()), std::tuple(1, 3, 7));
}

TEST_F(DebugToolsTest, EveryOptionRunsInALevelWithoutAnError) {
    StartALevel();
    std::vector<std::string> labels;
    std::ranges::transform(Service<DebugOptions>().All(), std::back_inserter(labels), &DebugOption::Label);
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        Do("debug {}", label);
        Wait(1.5);
        Fire<CloseTemporaryWindowSignal>();
        if (IsBoardWaiting()) continue;
        SessionInfo::RemoveSavedSession();
        Game().Restart(false);
        StartALevel();
    }
    Log::SetThreshold(Log::Level::Info);
}

TEST_F(DebugToolsTest, AnArmedSpawnerPlacesOneBoosterAndARestartClearsIt) {
    StartALevel();
    Do("debug Bomb");
    Do("touch 3 3");
    Do("touch 4 4");
    EXPECT_EQ(Bombs(), 1);

    Do("debug Level Number=999");
    Do("debug Go To Level");
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 6);
    Do("debug Restart Level");
    Wait(1);
    Do("settle");
    EXPECT_EQ(Bombs(), 0);
}

TEST_F(DebugToolsTest, UnlockingChaptersAddsTheMissingOnes) {
    Do("debug Unlock Chapters");
    const auto& reached = Service<PlayerProgress>().LevelDataList;
    ASSERT_GT(reached.size(), 2U);
    EXPECT_EQ(reached[2], (LevelData{3, 1, 1}));
    WaitUntil("the map", [this] { return IsOpen("Map"); });
}

TEST_F(DebugToolsTest, TheConsoleTakesTaps) {
    Tap("Debug");
    EXPECT_FALSE(CanTap("Play"));
    Do("tap 50 100");
    Wait(0.1);
    EXPECT_EQ(Service<PlayerResources>().Keys.Value(), 5);
}

}  // namespace
}  // namespace pawlora
