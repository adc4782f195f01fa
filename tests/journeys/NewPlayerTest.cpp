#include "app/windows/CommonWindowManager.h"
#include "board/design/LevelDesign.h"
#include "board/kit/Content.h"
#include "board/session/SessionInfo.h"
#include "contracts/SpeechBubbleSignals.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/StoredSettings.h"
#include "game/FirstFrames.h"
#include "game/GameTest.h"
#include "gameplay/powerups/PowerUpsPanel.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/views/TutorialPointer.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/Gamestate.h"

namespace pawlora {
namespace {

/// A player's first quarter of an hour, by pointer.
class NewPlayerTest : public GameTest {
protected:
    static SessionInfo& Session() { return *SessionInfo::current(); }
    static PlayerResources& Wallet() { return Service<PlayerResources>(); }
    static PlayerPets& Pets() { return Service<PlayerPets>(); }
    static int NextLevel() { return Service<PlayerProgress>().NextLevelNumber.Value(); }
    static bool IsTaught() { return Service<TutorialController>().IsTutorialActive(); }

    void PickCandidate(std::string_view candidate) {
        Tap("Play");
        WaitUntil("the candidates", [&] { return Shows("Choose your companion"); });
        Tap(candidate);
        Tap("Choose");
    }

    /// Until the goals of a new attempt have come and gone.
    void AwaitAttempt() {
        WaitUntil(
            "a new attempt",
            [&] { return SessionInfo::current() && Session().isPlaying && Session().GameNumber() != _attempt; }, 60);
        _attempt = Session().GameNumber();
        Wait(6);
    }

    void PlayLessons() {
        for (int lesson = 1; lesson <= 5; ++lesson) {
            AwaitAttempt();
            ASSERT_EQ(Session().level(), lesson);
            EXPECT_TRUE(IsTaught()) << lesson;
            ASSERT_EQ(Do("bot")["result"], Json("won")) << lesson;
        }
    }

    void FollowTutorial() {
        WaitUntil("a tutorial", IsTaught, 60);
        while (Do("follow")["followed"].AsBool()) {
        }
    }

    void OpenTheFirstPetChest() {
        FollowTutorial();
        for (const char* control : {"OpenChest", "ConfirmName", "ClaimPet", "Claim"}) Tap(control);
    }

    void StartFromMap() {
        Tap("PlayLevel");
        Tap("Play");
        AwaitAttempt();
    }

    /// Spares the test the other moves, any of which might win the level.
    void MakeTheLastMove() {
        Session().design->SetMovesCountValue(1);
        ASSERT_EQ(Do("bot")["result"], Json("out_of_moves"));
    }

    void PlayUntilWon() {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Json result = Do("bot")["result"];
            if (result == Json("won")) return;
            if (result == Json("out_of_moves")) Tap("Close");
            Tap("NextLevel");
            AwaitAttempt();
        }
        FAIL() << "level " << Session().level() << " was never won";
    }

private:
    std::string _attempt;
};

class StarterPetTest : public NewPlayerTest, public testing::WithParamInterface<int> {};

TEST_P(StarterPetTest, IsLedThroughTheLessonsToTheStarterPack) {
    PickCandidate(std::array{"Pet", "Pet#2", "Pet#3"}.at(GetParam()));
    Tap("ConfirmName");
    PlayLessons();
    Tap("Map");
    WaitUntil("the map", [&] { return IsOpen("Map"); });

    EXPECT_EQ(Pets().SelectedPetId().Value(), GetParam());
    EXPECT_EQ(Wallet().Coins.Value(), 700);
    EXPECT_EQ(Wallet().Gems.Value(), 15);
    EXPECT_EQ(Wallet().Elixir.Value(), 10);
    EXPECT_EQ(Wallet().Keys.Value(), 1);
}

INSTANTIATE_TEST_SUITE_P(, StarterPetTest, testing::Values(0, 1, 2));

class FirstLessonPagesTest : public FirstFramesTest<NewPlayerTest> {
protected:
    FirstLessonPagesTest() : FirstFramesTest({"PowerUp0"}) {}
};

// The board opens on the candidates, and the first lesson begins once the chosen pet is named: the power-ups' pages
// are read in between.
TEST_F(FirstLessonPagesTest, FindsThePowerUpsOnTheVideo) {
    PickCandidate("Pet");
    Tap("ConfirmName");
    WaitUntil(
        "the power-ups", [&] { return frames->FoundReady("PowerUp0").has_value(); }, 30);
    EXPECT_EQ(frames->FoundReady("PowerUp0"), true);
}

TEST_F(NewPlayerTest, TheBoardsPiecesAreMadeAFewAFrameWhileTheFirstScreenWaitsForPlay) {
    using Morvik::GameCore::Content;
    // Making them all in one frame takes a launch frame well past its time.
    Object watcher;
    size_t made = 0;
    size_t most = 0;
    bool again = false;
    Game().Stepped.Subscribe(watcher, [&] {
        most = std::max(most, Content::PrototypesMade() - made);
        made = Content::PrototypesMade();
        // The board read ahead again while they are being made, as a second screen before it may.
        if (made > 0 && !std::exchange(again, true)) Content::Prepare();
    });
    Do("await Play");
    EXPECT_TRUE(Content::IsPrepared()) << "they would be made in the frame of the tap on Play";
    EXPECT_LE(most, 10u) << "of the " << made << " in one frame";
    PickCandidate("Pet#2");
    Tap("ConfirmName");
    AwaitAttempt();
    EXPECT_EQ(Session().level(), 1);
}

// The first screen reads the board ahead a tenth of a second after it comes; walking the board's templates whole, in
// that frame, took it well past its time.
TEST_F(NewPlayerTest, TheBoardsTemplatesAreWalkedAFewAFrameBeforeTheFirstScreenReadsTheBoardAhead) {
    Game().Step(5);
    EXPECT_FALSE(PerRun<TemplateLibrary>().WalkSome("/Scenes/Gameplay", 0));
}

TEST_F(NewPlayerTest, CanThinkAgainAndADoubleTapStillMakesOnePet) {
    PickCandidate("Pet");
    Do("back");
    Tap("Back");
    Wait(2);
    Do("tap 440 460");
    Tap("Choose");
    Tap("PetName");
    Do("type Pingo");
    Do("key Enter");
    Tap("ConfirmName");
    Do("tap ConfirmName");
    AwaitAttempt();

    ASSERT_EQ(Pets().OwnedPets.size(), 1u);
    EXPECT_EQ(Pets().GetCurrentPet()->PetId, 2);
    EXPECT_TRUE(Pets().GetCurrentPet()->Name.Value().ends_with("Pingo"));
}

// A dialog can open at any moment of a lesson, as when a login that the screen gave up on ends: the bubble and the
// hand, drawn above the windows, wait until it has gone, whether it opens as the step begins or in the middle of it.
TEST_F(NewPlayerTest, ADialogOverALessonIsNotCoveredByItsBubble) {
    Game();
    const TutorialPointer& hand = *Service<TutorialController>().GetNode().GetInChildren<TutorialPointer>();
    const auto covered = [&] { return Shows("No connection") && !Shows("Swap pieces") && !hand.IsRunning(); };
    const auto uncovered = [&] { return !Shows("No connection") && Shows("Swap pieces") && hand.IsRunning(); };
    Lifetime listening;
    Service<SignalBus>().Subscribe<ShowSpeechBubbleSignal>(listening, [&](const ShowSpeechBubbleSignal& bubble) {
        if (bubble.Text == "IDS_TUTORIAL_SWAP") CommonWindowManager::Show<NoConnectionWindow>();
    });
    PickCandidate("Pet");
    Tap("ConfirmName");
    AwaitAttempt();
    listening.End();
    EXPECT_TRUE(covered());
    Tap("Single");
    WaitUntil("the lesson back", uncovered);

    CommonWindowManager::Show<NoConnectionWindow>();
    Wait(1);
    EXPECT_TRUE(covered());
    Tap("Single");
    WaitUntil("the lesson back", uncovered);

    // A step that waits for a tap anywhere lets the dialog have its taps.
    ASSERT_TRUE(Do("follow")["followed"].AsBool());
    WaitUntil("the lesson on goals", [&] { return Shows("Tap to continue"); });
    CommonWindowManager::Show<NoConnectionWindow>();
    Wait(1);
    EXPECT_TRUE(Shows("No connection"));
    EXPECT_FALSE(Shows("Tap to continue") || Shows("Collect everything"));
    Tap("Single");
    WaitUntil("the lesson back", [&] { return Shows("Tap to continue") && Shows("Collect everything"); });
    FollowTutorial();
    EXPECT_EQ(Do("bot")["result"], Json("won"));
}

TEST_F(NewPlayerTest, ChoosingACandidateThatIsOwnedAlreadyLeavesItOwnedOnce) {
    Do(R"(state {"PlayerName":"DefaultName","UserID":"","PlayerResources":{"Prestige":0,"Coins":0,"Gems":0,)"
       R"("Stars":0,"Chests":0,"AnimalChests":0,"Elixir":0,"Keys":0},"PlayerPets":{"SelectedPetId":-1,"OwnedPets":)"
       R"([{"PetId":1,"Name":"Rex","Cards":4,"Level":2}]},"PlayerProgress":{"NextLevelNumber":1,"LevelDataList":)"
       R"([{"Chapter":1,"DifficultyGroup":1,"LevelNumber":1}]},"PlayerPetsResources":{"PetsItemResources":[]}})");
    PickCandidate("Pet#2");
    Tap("ConfirmName");
    Wait(4);

    ASSERT_EQ(Pets().OwnedPets.size(), 1u);
    EXPECT_EQ(Pets().GetCurrentPet()->PetId, 1);
    EXPECT_EQ(Pets().GetCurrentPet()->Cards.Value(), 4);
}

TEST_F(NewPlayerTest, TakesThePetFromTheChestIntoALevelButNotOneThatIsStillHiding) {
    PickCandidate("Pet");
    Tap("ConfirmName");
    PlayLessons();
    Tap("Map");
    OpenTheFirstPetChest();

    Tap("PlayLevel");
    for (const char* control : {"Next", "Next"}) {
        Tap(control);
        Wait(1);
    }
    Do("tap Play");
    Wait(3);
    EXPECT_TRUE(Shows("still hiding"));

    Tap("Previous");
    Wait(1);
    Tap("Play");
    AwaitAttempt();
    EXPECT_EQ(Pets().SelectedPetId().Value(), Pets().OwnedPets[1]->PetId);
    EXPECT_FALSE(Pets().GetCurrentPet()->IsNewPet.Value());
}

TEST_F(NewPlayerTest, MeetsEveryWindowOfALevelInTheFirstTwoAfterTheLessons) {
    PickCandidate("Pet");
    Tap("ConfirmName");
    PlayLessons();
    Tap("Map");
    OpenTheFirstPetChest();

    StartFromMap();
    Tap("Pause");
    Tap("Restart");
    Tap("Play");
    AwaitAttempt();

    MakeTheLastMove();
    Tap("BuyMoves");
    Do("settle");
    EXPECT_EQ(Session().GetMovesCount(), 5);
    EXPECT_EQ(Wallet().Gems.Value(), 6);

    MakeTheLastMove();
    Tap("Close");

    // The pet from the chest came with a card, so even a loss leads to the first level-up.
    WaitUntil("a tutorial", IsTaught, 60);
    do {
        Wait(2);
        if (IsTaught()) Do("back");
    } while (Do("follow")["followed"].AsBool());
    EXPECT_EQ(Pets().OwnedPets[1]->Level.Value(), 2);
    Tap("Close");
    Tap("MapTab");

    StartFromMap();
    MakeTheLastMove();
    Tap("Close");
    Tap("NextLevel");
    AwaitAttempt();
    PlayUntilWon();
    Tap("Map");

    StartFromMap();
    FollowTutorial();
    Tap("PowerUp0");
    Wait(0.6);
    Do("touch 3 3");
    EXPECT_NE(Pets().GetCurrentPet()->PowerUpsUsageDates[0], DateTime{});
    PlayUntilWon();

    const int cards = Pets().GetCurrentPet()->Cards.Value();
    Tap("DoubleRewards");
    WaitUntil("the video", [&] { return !CanTap("Map"); });
    Tap("Map");
    WaitUntil("the map", [&] { return IsOpen("Map"); });
    EXPECT_EQ(Pets().GetCurrentPet()->Cards.Value(), cards + 2);
    EXPECT_EQ(NextLevel(), 8);
}

/// A copy from a newer version, stored on the device, that selects a pet which this version does not define.
class UndefinedPetTest : public NewPlayerTest {
protected:
    void StoreCopyWithPets(std::string_view pets, int nextLevel) {
        Wait(1);
        auto& levels = Service<PawloraLevelDataUtility>();
        while (NextLevel() < nextLevel) {
            levels.RecentlyPlayedLevel = NextLevel();
            levels.UpdatePlayerProgressAndIncrementNextLevelNumber();
        }
        Json copy = Do("state")["state"];
        copy.Set("PlayerPets", Json::Parse(pets));
        Service<SecureSettings>().SetString("Gamestate", copy.Dump());
        Service<SecureSettings>().Save();
        Game().Restart(/*quitFirst=*/false);
    }
    static Json StoredPets() { return Json::Parse(Service<SecureSettings>().GetString("Gamestate"))["PlayerPets"]; }
};

TEST_F(UndefinedPetTest, GivesWayToAnOwnedPetThatTheGameDefines) {
    StoreCopyWithPets(R"({"SelectedPetId":99,"OwnedPets":[{"PetId":99,"Level":2},{"PetId":2,"Level":1}]})", 7);
    EXPECT_EQ(Pets().SelectedPetId().Value(), 2);
    Wait(6);
    EXPECT_EQ(StoredPets().Get<int>("SelectedPetId"), 2);
    EXPECT_EQ(StoredPets()["OwnedPets"].Items().size(), 2u);

    // The same from a copy that is merged in.
    Do(R"(state {"PlayerPets":{"SelectedPetId":99}})");
    EXPECT_EQ(Pets().SelectedPetId().Value(), 2);
}

class OnlyAnUndefinedPetTest : public UndefinedPetTest, public testing::WithParamInterface<int> {};

TEST_P(OnlyAnUndefinedPetTest, LetsThePlayerChooseAFirstPetAgainAndKeepsTheOther) {
    std::vector<std::string> warnings;
    const Log::Tap tap([&warnings](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) warnings.emplace_back(line);
    });
    StoreCopyWithPets(R"({"SelectedPetId":99,"OwnedPets":[{"PetId":99,"Name":"Ghost","Cards":3,"Level":2}]})",
                      GetParam());
    EXPECT_EQ(Pets().SelectedPetId().Value(), PlayerPets::STARTING_PET_ID);
    Tap("Play");
    if (GetParam() > 5) Tap("QuickPlay");
    WaitUntil("the candidates", [&] { return Shows("Choose your companion"); });
    Tap("Pet#2");
    Tap("Choose");
    Tap("ConfirmName");
    AwaitAttempt();
    ASSERT_EQ(Session().level(), GetParam());
    EXPECT_EQ(Pets().SelectedPetId().Value(), 1);
    if (GetParam() == 5) {
        // The lesson of the power-ups is taught with the pet just chosen.
        EXPECT_TRUE(IsTaught());
        EXPECT_TRUE(Find<PowerUpsPanel>());
    }
    EXPECT_EQ(Do("bot")["result"], Json("won"));
    // Said once a run, if at all.
    EXPECT_LE(warnings.size(), 1u);
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("Pet 99 has no definition")));

    Do("restart");
    EXPECT_EQ(Pets().SelectedPetId().Value(), 1);
    ASSERT_TRUE(Pets().HasPet(99));
    EXPECT_EQ(Pets().GetPetById(99)->Cards.Value(), 3);
}

INSTANTIATE_TEST_SUITE_P(, OnlyAnUndefinedPetTest, testing::Values(5, 7));

}  // namespace
}  // namespace pawlora
