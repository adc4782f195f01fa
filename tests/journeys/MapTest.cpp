/*
 * Plays through the home's map and the pages beside it by taps, swipes and the back key, and
 * checks what is shown against the player's progress. A test mostly sets up wins or resources
 * first and opens the map afterwards, since the map takes its sequence from the state that it
 * finds. While such a sequence plays the map holds all input, so waiting for a control to become
 * tappable is how the tests wait for its end.
 */
#include "app/config/PawloraAppDataUtility.h"
#include "app/scenes/LoadingScreenBase.h"
#include "board/session/SessionInfo.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Pager.h"
#include "gameplay/tutorials/TutorialController.h"
#include "journeys/HomeTest.h"
#include "meta/map/MapScroller.h"
#include "meta/topbar/TopBarPanelController.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

class MapTest : public HomeTest {
protected:
    // The count on the top bar, which trails the wallet while a key is still on its way there.
    int KeysShown() { return Service<TopBarPanelController>().GetAnimalChestTopBarPresenter().ShownCount(); }
    // Counts from 0: the island of level 6 is 1, and the one that opens after level 10 is 2.
    int CentredChapter() {
        const Ref<MapScroller> map = Find<MapScroller>();
        return map->GetCenteredChapterIndex(map->ScrollRect().Content().AnchoredPosition().y);
    }
    void Swipe(std::string_view fromTo) {
        Do("drag {}", fromTo);
        Wait(2.5);
    }
    /// From the pre-game window.
    void ExpectToPlayLevel(int globalNumber) {
        Tap("Play");
        WaitUntil("the level has begun", [this] { return IsOpen("Gameplay"); });
        Wait(1);
        // The global number, not the one on the button: level 8 is offered as "Level 3" of its
        // group.
        EXPECT_EQ(Levels().RecentlyPlayedLevel, globalNumber);
    }
};

TEST_F(MapTest, SwipesAndTabsLeadThroughTheFivePages) {
    GoHome();
    for (const char* page : {"Pets", "Home", "Shop", "Friends"}) {
        // A drag to the right turns one page back, so four of them lead from the map, at index 4,
        // to the first page.
        Swipe("80 300 460 300");
        EXPECT_TRUE(Shows(page));
    }
    EXPECT_TRUE(Shows("Coming soon!"));
    // The swipes pass the shop once, and GoHome has emptied the list, so one opening and one
    // closing are expected.
    EXPECT_THAT(Reported("shop_open", "Shop_ID"), ElementsAre("main"));
    EXPECT_THAT(Reported("shop_close", "Shop_ID"), ElementsAre("main"));

    Tap("LobbyTab");
    Do("await QuickPlay");
    EXPECT_THAT(Reported("lobby_tap", "Action"), ElementsAre("lobby"));
    Do("back");
    Do("await Confirm");
}

TEST_F(MapTest, AHomeOpenedAfterTheBoardWasAskedForOpensOnTheLobby) {
    GoHome();
    Service<RequestedScene>().Scene = ProjectScene::GAMEPLAY;
    LoadingScreenBase::OpenSceneWithLoader(SceneConfigurations::METAHOME);
    // The map is open from GoHome, so without this wait the next one would end before the loader
    // has replaced it.
    WaitUntil("the home screen has closed", [this] { return !IsOpen("Map"); });
    WaitUntil("the home screen has opened", [this] { return IsOpen("Map"); });
    Do("await QuickPlay");
    Wait(1);
    EXPECT_EQ(Find<Pager>()->SelectedIndex(), ProjectScene::LOBBY.Index);
}

TEST_F(MapTest, ThePlayButtonOffersTheNextLevelAfterItsBump) {
    // SetUp has won levels 1 to 5, so these are 6 and 7: the button first shows 7, the second of
    // its group, and after the bump 8, the third.
    WinLevels(2);
    OpenMap();
    Wait(0.6);
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_FALSE(CanTap("PlayLevel"));
    Do("await PlayLevel");
    EXPECT_TRUE(Shows("Level 3"));

    Tap("ExpertTab");
    EXPECT_TRUE(Shows("Finish the Challenging levels first!"));
    EXPECT_FALSE(CanTap("PlayLevel"));
    Tap("NormalTab");
    Tap("PlayLevel");
    ExpectToPlayLevel(8);
}

TEST_F(MapTest, QuickPlayTurnsToTheMapAndOffersTheLevel) {
    GoHome();
    Swipe("270 700 270 300");
    // Unless the map has really been moved away from island 1, finding it there after QuickPlay
    // would prove nothing.
    ASSERT_EQ(CentredChapter(), 0);
    Tap("LobbyTab");
    Tap("QuickPlay");
    Do("await Play");
    EXPECT_EQ(Find<Pager>()->SelectedIndex(), 4);
    EXPECT_EQ(CentredChapter(), 1);
    EXPECT_TRUE(Levels().UsedQuickPlay);
    ExpectToPlayLevel(6);
}

/// A player with one lesson left.
class LessonsTest : public HomeTest {
protected:
    // Replaces the base's SetUp without calling it: four wins leave lesson 5 as the next level, no
    // resources are given, and no analytics are recorded.
    void SetUp() override {
        Wait(1);
        Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(0, "Rex", 0, false, 1));
        Service<PlayerPets>().Select(0);
        WinLevels(4);
    }
};

TEST_F(LessonsTest, QuickPlayAndTheWindowBeforeTheLevelCallTheLastLessonALessonAsTheMapDoes) {
    OpenMap();
    Tap("LobbyTab");
    Do("await QuickPlay");
    EXPECT_TRUE(Shows("Lesson 5/5"));
    Tap("QuickPlay");
    Do("await Play");
    EXPECT_TRUE(Shows("Lesson 5"));
    EXPECT_FALSE(Shows("Level 5")) << "the window before the level";
}

TEST_F(MapTest, ARestartedLevelIsOfferedAtOnce) {
    Service<PawloraAppDataUtility>().IsLevelRestarted = true;
    OpenMap();
    Do("await Play");
    // The flag is used up by the visit, so that a later one does not offer the level again.
    EXPECT_FALSE(Service<PawloraAppDataUtility>().IsLevelRestarted);
    Wait(1);
    EXPECT_FALSE(CanTap("Settings")) << "the top bar belongs under the window";
}

TEST_F(MapTest, AFinishedGroupPaysItsKeyAndUnlocksTheNextGroupAndIsland) {
    WinLevels(5);
    OpenMap();
    Wait(1);
    // The sequence is still playing after a second: the key is not yet counted, and the tabs take
    // no taps.
    EXPECT_EQ(KeysShown(), 0);
    EXPECT_FALSE(CanTap("ShopTab"));
    Do("await PlayLevel");
    EXPECT_EQ(KeysShown(), 1);
    EXPECT_EQ(CentredChapter(), 2);
    EXPECT_TRUE(Shows("Level 6 - 10"));

    // Every element is used for other islands on the way to the top and back.
    for (int swipe = 0; swipe < 4; ++swipe) Swipe("270 250 270 750");
    EXPECT_EQ(CentredChapter(), 5);
    for (int swipe = 0; swipe < 4; ++swipe) Swipe("270 750 270 250");
    EXPECT_TRUE(Shows("Completed!"));
    for (const Ref<MapDifficultySelector>& tab :
         Find<MapScroller>()->GetNode().GetAllInChildren<MapDifficultySelector>()) {
        // The tabs are reused between islands, so a scale or a key left over from an unlocking
        // would show here.
        EXPECT_EQ(tab->ActiveSelector().Scale(), Vec2(1));
        EXPECT_TRUE(tab->KeyTransform().IsActiveSelf() && tab->KeyTransform().IsWithin(tab->ActiveSelector()));
    }
}

TEST_F(MapTest, AHarderGroupUnlocksNoIsland) {
    WinLevels(5);
    // The second five wins start at level 11, in a harder group of the same island; the map
    // therefore stays at 1, while each finished group still pays a key.
    Service<PlayerProgress>().NextLevelNumber.Set(11);
    WinLevels(5);
    OpenMap();
    Do("await PlayLevel");
    EXPECT_EQ(CentredChapter(), 1);
    EXPECT_EQ(KeysShown(), 2);
}

TEST_F(MapTest, TheFirstKeyHoldsTheMapUntilItsChestHasBeenOpened) {
    // SetUp counts one animal chest as opened; with none, the key of this group is the player's
    // first.
    Give(R"({"AnimalChests": 0})");
    WinLevels(5);
    OpenMap();
    Do("await OpenAnimalChest");
    // Long enough to show that the map does not move on by itself.
    Wait(10);
    EXPECT_EQ(CentredChapter(), 1);

    for (const char* control : {"OpenAnimalChest", "OpenChest", "ConfirmName", "ClaimPet", "Claim"}) Tap(control);
    Do("await PlayLevel");
    EXPECT_EQ(CentredChapter(), 2);
    EXPECT_EQ(Service<PlayerPets>().OwnedPets.size(), 2);
    EXPECT_EQ(KeysShown(), 0);
}

// A player who left the first level-up unfinished, as when the game was ended in the middle of it, is taught it again
// by the next win: here one that finishes a group, after which the map holds all input for a while.
TEST_F(MapTest, TheFirstLevelUpWaitsForTheSequenceOfAFinishedGroup) {
    Service<PlayerPets>().OwnedPets[0]->Cards.Set(5);
    Give(R"({"Coins": 1500})");
    // Wins 6 to 9, so that the level played below is 10, the one that finishes the group.
    WinLevels(4);
    OpenMap();
    Tap("PlayLevel");
    Tap("Play");
    WaitUntil("the level has begun", [] { return SessionInfo::current() && SessionInfo::current()->isPlaying; });
    ASSERT_EQ(Do("bot")["result"], Json("won"));

    WaitUntil("the lesson", [] { return Service<TutorialController>().IsTutorialActive(); });
    Do("follow");
    WaitUntil("the hand on the album", [this] { return Shows("Your pets live in the album"); });
    // If input were back already, the next wait would end at once and the overlap of lesson and
    // sequence would go untested.
    ASSERT_FALSE(InputSystem::Get().IsUiEnabled()) << "the map is to be in the middle of its sequence";
    WaitUntil("the end of the sequence", [] { return InputSystem::Get().IsUiEnabled(); });
    while (Do("follow")["followed"].AsBool()) {
    }
    EXPECT_EQ(Service<PlayerPets>().OwnedPets[0]->Level.Value(), 2);
    EXPECT_EQ(KeysShown(), 1);
}

// The home's scenes come in one a frame behind the loading screen, and each sets its own back key as it starts; the map
// then holds all input until the sequence of the finished group has played.
TEST_F(MapTest, TheBackKeyOpensNothingFromTheResultsMapButtonToTheEndOfTheSequenceAndThenOffersToQuit) {
    WinLevels(4);
    OpenMap();
    Tap("PlayLevel");
    Tap("Play");
    Do("settle");
    Do("debug Complete");
    Tap("Map");

    // The only window that may be on top during the loop; any other would have been opened by the
    // back key.
    const Ref<WindowView> result = Service<UiManager>().WindowOnTop();
    ASSERT_TRUE(result);
    int frames = 0;
    int framesHeld = 0;
    // Presses Back before every single frame, so no moment between two scenes' back keys is
    // skipped. It ends once the map is there without the loading screen and input is on again, or
    // fails at 1800 frames.
    for (bool hasArrived = false; !hasArrived || !InputSystem::Get().IsUiEnabled(); ++frames) {
        ASSERT_LT(frames, 60 * 30) << "the map's sequence has not ended";
        Game().Platform().Controls.Post(KeyEvent{Key::Back});
        Game().Step();
        const Ref<WindowView> window = Service<UiManager>().WindowOnTop();
        ASSERT_TRUE(!window || window == result) << window->GetNode().Name() << " at frame " << frames;
        hasArrived = IsOpen("Map") && !IsOpen("LoadingScreen");
        if (hasArrived) ++framesHeld;
    }
    EXPECT_GT(framesHeld, 60 * 5) << "the sequence of a finished group";
    Do("back");
    Do("await Confirm");
    EXPECT_TRUE(Shows("Leaving?"));
}

TEST_F(MapTest, SpendingOneOfTwoKeysStartsNoTutorialOverTheChest) {
    // Spending one of the two leaves a single key, as a player has after the first finished group,
    // yet the lesson must not start.
    Give(R"({"Keys": 2, "AnimalChests": 0})");
    GoHome();
    Tap("OpenAnimalChest");
    Do("await OpenChest");
    EXPECT_FALSE(Service<TutorialController>().IsTutorialActive());
}

TEST_F(MapTest, WithEveryLevelWonQuickPlayHasNothingToOffer) {
    PlayerProgress& progress = Service<PlayerProgress>();
    // Group 4 lies past the last one, which is how an island with every group won is recorded.
    progress.LevelDataList.At(1).DifficultyGroup = 4;
    for (int chapter = 3; chapter <= 6; ++chapter) progress.LevelDataList.Add({chapter, 4, 1});
    GoHome();
    EXPECT_TRUE(Shows("Completed!"));
    Tap("LobbyTab");
    Wait(1);
    EXPECT_TRUE(Shows("Level ?"));
    EXPECT_FALSE(CanTap("QuickPlay"));

    Fire(ShowWindowSignal{WindowType::NO_MORE_SEGMENT});
    Tap("Ok");
    WaitUntilWindowsHaveClosed();
}

TEST_F(MapTest, InputComesBackWhenTheMapIsTakenAwayInTheMiddleOfASequence) {
    WinLevels(5);
    OpenMap();
    const Node& topBar = Service<TopBarPanelController>().GetNode();
    // Opening the map again only now makes sure that it is taken away while the key is flying.
    WaitUntil("the key is in flight", [&] { return static_cast<bool>(topBar.Find("Key")); });
    OpenMap();
    Do("await ShopTab");
    // The top bar outlives the map, so the interrupted flight must leave no key behind on it,
    // though the key still counts.
    EXPECT_FALSE(topBar.Find("Key"));
    EXPECT_EQ(KeysShown(), 1);
}

TEST_F(MapTest, ASecondVisitAfterTheLastLevelOffersNoLevelOnTheFinishedIsland) {
    WinLevels(75);
    // The first visit would play the finished group's sequence; clearing the flag stands for a
    // visit after that.
    Levels().IsDifficultyGroupComplete = false;
    GoHome();
    EXPECT_TRUE(Shows("Completed!"));
    EXPECT_FALSE(CanTap("PlayLevel"));
}

}  // namespace
}  // namespace pawlora
