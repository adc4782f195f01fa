/*
 * Runs the game with tutorials written for each test and checks how a step locks the screen,
 * accepts its one action and hands over to the next. Launch files the steps as a contextual
 * tutorial, Show fires the signal that asks for it, and the tests then tap, drag or fire signals
 * and ask the controller whether it is still active. Later tests load the built-in tutorials
 * instead and check when a lesson waits for a window, ends with its level or is not begun at all.
 */
#include "drive/Tutorial.h"

#include "app/scenes/LoadingScreenBase.h"
#include "app/scenes/ProjectScene.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/WindowSignals.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/GameTest.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/TutorialModel.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

// A step finds its target by group. Asked is the usual target, and Other stands for the rest of
// the screen, which must be out of reach during a step and free after it.
constexpr const char* TwoButtons = R"(
    <Node layer="Overlay" order="300">
      <Node name="Asked" use="Buttons/Green" at="400 0"><UIGroupMember group="HOME_QuickPlayButton"/></Node>
      <Node name="Other" use="Buttons/Green" at="-200 300"><UIGroupMember group="BottomBar"/></Node>
    </Node>)";

// The pointer names the two slots to swap, and the highlight lists the four that the step shows.
constexpr const char* TaughtSwap =
    R"(<step with="Board" action="Swap" highlight="3 4, 2 3, 3 3, 4 3" pointer="3 4, 3 3"/>)";

class TutorialTest : public GameTest {
protected:
    /// Launches the game with a tutorial of these steps, which `Show` asks for.
    void Launch(std::string_view steps) {
        // The files and the folder option must be in place before the wait below runs the game.
        // The signal bus is used only after that.
        _resources.Write("Tutorials/Contextual/Default/Test.xml",
                         fmt::format(R"(<Tutorial trigger="ManuallyWithId" id="Test">{}</Tutorial>)", steps));
        _resources.Write("Templates/TwoButtons.xml", TwoButtons);
        Options.Game.ResourceFolder = _resources.Path();
        Wait(1);
        Service<SignalBus>().Subscribe<AnalyticsSignal>(_listening, [this](const AnalyticsSignal& event) {
            // Gathers entries such as 1/2 for the first step of two, so a test can tell which
            // steps were reported, and how often.
            if (event.EventName == "tutorial_step") reported.push_back(std::get<std::string>(*event.FindParam("Step")));
        });
    }

    void LaunchWithButtons(std::string_view steps) {
        Launch(steps);
        buttons = TemplateRef("TwoButtons").Instantiate(Game().GetWorld().Root());
    }

    void LaunchOnFirstBoard(std::string_view steps) {
        // Launches first, so that the test's tutorial is already known when the level's board
        // opens.
        Launch(steps);
        Do("level {}", (BuiltInResourceFolders().back() / "Levels/001.xml").string());
    }

    void Show() { Fire(ShowContextualTutorialSignal{"Test"}); }
    static bool IsActive() { return Service<TutorialController>().IsTutorialActive(); }

    Ref<Node> buttons;
    std::vector<std::string> reported;

private:
    TempFolder _resources;
    Lifetime _listening;
};

TEST(TutorialModelTest, KeepsTheLastOfEachAndIgnoresTheMisfiled) {
    using enum TriggerType;
    TutorialModel model;
    // The first list is kept by level and the second by id. Level 1 appears twice and the later,
    // disabled entry wins. The entry with an id does not belong in the first list, and the second
    // drops the empty id and the LevelStart entry, so only C remains.
    model.SetTutorialData({{LevelStart, true, 1}, {LevelStart, false, 1}, {ManuallyWithId, true, 2, "A"}},
                          {{ManuallyWithId, true, 0, ""}, {LevelStart, true, 0, "B"}, {ManuallyWithId, true, 0, "C"}});
    ASSERT_EQ(model.LevelTutorials.size(), 1);
    EXPECT_FALSE(model.LevelTutorials.at(1).IsEnabled);
    EXPECT_THAT(model.ContextualTutorials, ElementsAre(testing::Key("C")));
}

TEST_F(TutorialTest, OnlyTheTargetTakesTapsAndItDoesItsOwnWorkToo) {
    LaunchWithButtons(
        R"(<step group="HOME_QuickPlayButton" text="IDS_TUTORIAL_SWAP" delayBefore="1" signalAfter="AddElixirSignal"/>
                         <step group="BottomBar" action="TapAnywhere"/>)");
    int clicks = 0;
    buttons->Find("Asked")->Get<Button>()->Clicked.Subscribe(*buttons, [&] { ++clicks; });
    Show();
    // The step is still in its delay of one second, but the screen is locked already, even for the
    // target.
    EXPECT_FALSE(CanTap("Asked"));

    Wait(1.5);
    EXPECT_TRUE(Shows("three of a kind"));
    EXPECT_FALSE(CanTap("Other"));
    // A request while a tutorial runs changes nothing: the steps are reported once each at the
    // end.
    Show();
    Tap("Asked");
    // The tap reaches the button's own handler once, and the step's closing signal adds 5 elixir.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Service<PlayerResources>().Elixir.Value(), 5);

    Wait(0.5);
    EXPECT_TRUE(Shows("Tap to continue"));
    // A corner far from both buttons, since this step takes a tap wherever it falls.
    Do("tap 10 10");
    Wait(0.5);
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(CanTap("Asked") && CanTap("Other"));
    EXPECT_THAT(reported, ElementsAre("1/2", "2/2"));
}

TEST_F(TutorialTest, EndingFinishesTheStepAndThenDoesNothing) {
    // The first step asks to stay dimmed for the one after it. When the tutorial is ended, that
    // dimming must go as well.
    LaunchWithButtons(R"(<step group="HOME_QuickPlayButton" signalAfter="AddElixirSignal" undimAfter="false"/>
                         <step group="BottomBar"/>)");
    Service<PlayerResources>().Elixir.Set(3);
    Show();
    Wait(0.5);
    // The second signal finds no tutorial and must do nothing.
    for (int time = 0; time < 2; ++time) {
        Fire<EndTutorialSignal>();
        Wait(0.5);
    }
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(CanTap("Other"));
    EXPECT_THAT(reported, ElementsAre("1/2"));
    // A tap on the target would have brought 5 elixir through the closing signal. Ending from
    // outside leaves the 3 as they were.
    EXPECT_EQ(Service<PlayerResources>().Elixir.Value(), 3);
}

TEST_F(TutorialTest, ABusyScreenLettingGoDoesNotUncoverAStep) {
    LaunchWithButtons(R"(<step with="NextStepSignal"/><step group="BottomBar" action="TapAnywhere"/>)");
    Show();
    // A second lock is laid over the step's own. It is lifted only after the next step has begun,
    // and that must not uncover the step, so the tap in the corner still counts as its action.
    Fire<EnableClickInterceptorSignal>();
    Wait(0.2);
    EXPECT_FALSE(CanTap("Other"));
    Fire<MoveToNextStepSignal>();
    Wait(0.2);
    Fire<DisableClickInterceptorSignal>();
    Do("tap 10 10");
    Wait(0.5);
    EXPECT_FALSE(IsActive());
}

// Reason is part of the error expected in the log. NodeToDestroy is null where the steps fail by
// themselves, and otherwise names the button removed while the step is running.
struct BrokenTutorial {
    const char* Steps;
    const char* Reason;
    const char* NodeToDestroy = nullptr;
};

class BrokenTutorialTest : public TutorialTest, public testing::WithParamInterface<BrokenTutorial> {};

TEST_P(BrokenTutorialTest, IsLoggedAndLeavesNothingLocked) {
    LaunchWithButtons(GetParam().Steps);
    // Set up before the tutorial is asked for, because some of these errors can come at once.
    const ExpectedErrors expected{GetParam().Reason};
    Show();
    Wait(0.5);
    if (GetParam().NodeToDestroy) buttons->Find(GetParam().NodeToDestroy)->Destroy();
    // Time to notice the loss and clean up. Afterwards no tutorial, lock or text may be left.
    Wait(1);
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(CanTap("Other"));
    EXPECT_FALSE(Shows("three of a kind"));
}

// Each case fails for a different reason. Only the one with a third value needs a node destroyed,
// and the one with a text lets the last check see that no text stays behind.
INSTANTIATE_TEST_SUITE_P(
    , BrokenTutorialTest,
    testing::Values(BrokenTutorial{"", "no steps"}, BrokenTutorial{R"(<step group="RESULT_MapButton"/>)", "no member"},
                    BrokenTutorial{R"(<step group="HOME_QuickPlayButton" action="Swap" text="IDS_TUTORIAL_SWAP"/>)",
                                   "cannot be waited on"},
                    BrokenTutorial{R"(<step group="HOME_QuickPlayButton"/>)", "target is gone", "Asked"},
                    BrokenTutorial{R"(<step with="InjectRuntimeObjectSignal"/>)", "nothing plays"},
                    BrokenTutorial{R"(<step with="Board" action="Swap" pointer="1 1, 1 2"/>)", "no slot"}));

// A control that no tap can reach is given up, but only for the time that taps reach anything at all.
TEST_F(TutorialTest, AStepGivesUpATargetOutOfReachOnlyWhileInputIsOn) {
    LaunchWithButtons(R"(<step group="HOME_QuickPlayButton"/>)");
    Show();
    Wait(0.5);
    buttons->Find("Asked")->SetActive(false);
    InputSystem::Get().SetUiEnabled(false);
    // Twice as long as the limit tested below, so the time without input clearly does not count.
    Wait(20);
    EXPECT_TRUE(IsActive()) << "no tap could reach anything";

    const ExpectedErrors expected{"target is gone"};
    InputSystem::Get().SetUiEnabled(true);
    // Counted from the moment input returns: still active after 9 seconds, given up by 11.
    Wait(9);
    EXPECT_TRUE(IsActive());
    Wait(2);
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(CanTap("Other"));
}

TEST_F(TutorialTest, ABoardStepAllowsOnlyItsMoveAndWaitsForTheCascade) {
    LaunchOnFirstBoard(TaughtSwap);
    const int moves = SessionInfo::current()->GetMovesCount();
    Show();
    Wait(1);
    EXPECT_TRUE(SessionInfo::current()->TutorialActive.Value());
    // A swap of two other slots, which must not cost a move while the step is active.
    Game().Drag(Slot::HasSlot(3, 5)->GetNode().Position(), Slot::HasSlot(2, 5)->GetNode().Position());
    Wait(1);
    EXPECT_EQ(SessionInfo::current()->GetMovesCount(), moves);

    drive::FollowTutorial(Game());
    EXPECT_EQ(SessionInfo::current()->GetMovesCount(), moves - 1);
    // The move is spent but the board is still falling, so the step must not have handed over yet.
    Wait(0.3);
    EXPECT_TRUE(IsActive());
    WaitUntil("the tutorial has ended", [] { return !IsActive(); });
    // Once the tutorial is over the board waits for a move, swaps are no longer restricted and
    // every slot is active again. Otherwise the player would be left with a board that is partly
    // locked.
    EXPECT_EQ(SessionInfo::current()->rule->GetMode(), PlayingMode::Wait);
    EXPECT_FALSE(SessionInfo::current()->rule->swapOnlyInWaitMode);
    EXPECT_TRUE(std::ranges::all_of(Slot::allActive(), &Slot::isActiveSlot));
}

TEST_F(TutorialTest, ABoardStepHandsOverThoughTheBoardNeverLeftItsWait) {
    // No move is made, so a step that waited for the board to become busy and then quiet would
    // never end.
    LaunchOnFirstBoard(R"(<step with="Board" action="Nothing"/>)");
    Show();
    Wait(1);
    EXPECT_FALSE(IsActive());
}

TEST_F(TutorialTest, EndingDuringACascadeDoesNotWaitForIt) {
    // Two equal steps, so that ending during the first one's cascade also has a next step that
    // must not begin.
    LaunchOnFirstBoard(std::string(TaughtSwap) + TaughtSwap);
    Show();
    drive::FollowTutorial(Game());
    Fire<EndTutorialSignal>();
    Wait(0.1);
    EXPECT_FALSE(IsActive());
}

TEST_F(TutorialTest, ALevelsTutorialEndsWithTheLevel) {
    // No steps are needed here: the built-in tutorials are loaded over the running board and the
    // level's own is asked for.
    LaunchOnFirstBoard("");
    Service<TutorialController>().Model().LoadDefaultTutorialsFromResources();
    Fire<ShowLevelTutorialSignal>();
    Wait(1);
    ASSERT_TRUE(IsActive());
    // Fails the level directly while the lesson is up, with no move made.
    SessionInfo::current()->rule->Fail();
    Wait(1);
    EXPECT_FALSE(IsActive());
}

TEST_F(TutorialTest, ALessonResumedBeforeItsFirstMoveIsNotTaughtButCanBeWon) {
    Do("level {}", (BuiltInResourceFolders().back() / "Levels/001.xml").string());
    Do("restart");
    Tap("Play");
    WaitUntil("the level is on", [] { return SessionInfo::current() && SessionInfo::current()->isPlaying; });
    // Leaves time for a lesson that would begin late.
    Wait(6);
    ASSERT_TRUE(SessionInfo::current()->IsResumed());
    EXPECT_FALSE(IsActive());
    // Winning shows that nothing on the board was left locked for a lesson that never came.
    EXPECT_EQ(Do("bot")["result"], Json("won"));
}

TEST_F(TutorialTest, ALessonWhoseBoardHasBeenMovedOnIsNotTaught) {
    LaunchOnFirstBoard("");
    Service<TutorialController>().Model().LoadDefaultTutorialsFromResources();
    // One move changes the board, so the slots that the lesson points at may no longer hold what
    // it describes.
    Do("bot 1");
    Fire<ShowLevelTutorialSignal>();
    EXPECT_FALSE(IsActive());
}

TEST_F(TutorialTest, ALessonWaitsForAWindowOverItsBoardToClose) {
    LaunchOnFirstBoard("");
    Service<TutorialController>().Model().LoadDefaultTutorialsFromResources();
    Tap("Pause");
    WaitUntil("the pause", [&] { return Window() == "PauseWindow"; });
    Fire<ShowLevelTutorialSignal>();
    // The request is held, not lost: nothing begins under the window, and the lesson starts
    // without a second signal once the window has closed.
    Wait(2);
    EXPECT_FALSE(IsActive());
    Do("back");
    WaitUntil("the lesson", [] { return IsActive(); });
    EXPECT_EQ(Window(), "");
}

// A dialog over the level sends the game back to its first screen, as one about another account does: the lesson that
// waited for the window goes with the level.
TEST_F(TutorialTest, ALessonWaitingUnderAWindowThatLeavesTheLevelIsNotTaught) {
    LaunchOnFirstBoard("");
    Service<TutorialController>().Model().LoadDefaultTutorialsFromResources();
    Tap("Pause");
    WaitUntil("the pause", [&] { return Window() == "PauseWindow"; });
    Fire<ShowLevelTutorialSignal>();
    Wait(1);
    // Closing the window is what the waiting lesson looks for, and the level is left right after
    // it. The lesson must notice the second and not act on the first alone.
    Fire<CloseWindowSignal>();
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::FIRST_LOADING);
    Wait(3);
    EXPECT_FALSE(IsActive());
    // The first screen can be used, so no lock from the lesson came along.
    Do("await Play");
}

TEST_F(TutorialTest, AStepDueAfterTheLevelWasLeftIsNotBegun) {
    LaunchOnFirstBoard(
        R"(<step with="Board" action="Swap" delayBefore="0.5" highlight="3 4, 3 3" pointer="3 4, 3 3"/>)");
    Show();
    // The tutorial counts as active during the delay of its first step, so there is something to
    // call off when the level goes.
    ASSERT_TRUE(IsActive());
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::FIRST_LOADING);
    Wait(3);
    EXPECT_FALSE(IsActive());
}

// The level goes in the very frame in which its lesson begins, and the first step falls due in the next one.
TEST_F(TutorialTest, AFirstStepDueJustAfterTheLevelWasLeftIsNotBegun) {
    LaunchOnFirstBoard(R"(<step with="Board" action="Swap" highlight="3 4, 3 3" pointer="3 4, 3 3"/>)");
    Lifetime frame;
    frame.OnNextFrame([this] {
        // The load is asked for before the lesson within the same callback, which puts both into
        // one frame.
        Service<Scenes>().Load(ProjectScene::FIRST_LOADING.Name);
        Show();
        ASSERT_TRUE(IsActive());
    });
    Wait(1);
    EXPECT_FALSE(IsActive());
    Do("await Play");
}

TEST_F(TutorialTest, AStepThatAimsAPowerUpEndsWhenNoneIsSelected) {
    LaunchOnFirstBoard(R"(<step with="Board" action="PowerUpUsage" highlight="3 3" pointer="3 3"/>)");
    Show();
    // No power-up was chosen, so no touch could ever complete this step. It must end by itself and
    // give the controls back.
    Wait(6);
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(CanTap("Pause"));
}

// A press beyond the window, between the step that selects a power-up and the one that shows its elixir counter.
TEST_F(TutorialTest, APressBeyondTheScreenLeavesTheSelectionALessonWaitsOn) {
    // The opening signal supplies elixir before the button is tapped, and the half second before
    // the next step is the gap in which the stray press falls.
    LaunchOnFirstBoard(R"(<step group="POWERUPS_Button_0" signalBefore="AddElixirSignal"/>
                          <step group="POWERUPS_EnergyCounter" action="TapAnywhere" delayBefore="0.5"/>)");
    Show();
    Wait(1);
    Tap("PowerUp0");
    // The x of -22 lies outside the window. If this counted as a touch beside the buttons, it
    // would drop the selection and the second step would have nothing to go on.
    Do("finger 0 Down -22 500");
    Wait(0.016);
    Do("finger 0 Up -22 500");
    Wait(1);
    EXPECT_TRUE(IsActive());
    EXPECT_TRUE(Shows("Tap to continue"));
}

TEST_F(TutorialTest, RestartingALessonBeginsItsTutorialAnew) {
    LaunchOnFirstBoard("");
    Service<TutorialController>().Model().LoadDefaultTutorialsFromResources();
    Fire<ShowLevelTutorialSignal>();
    Wait(1);
    const std::string attempt = SessionInfo::current()->GameNumber();
    // The step has dimmed the pause button.
    Fire(ShowWindowSignal{WindowType::PAUSE_WINDOW});
    Tap("Restart");
    // The session changes before its lesson begins, so both are awaited.
    WaitUntil("the next attempt is taught",
              [&] { return SessionInfo::current()->GameNumber() != attempt && IsActive(); });

    while (drive::FollowTutorial(Game())) continue;
    // The first entry belongs to the attempt that was broken off. The other two are the new
    // attempt, taught from its first step.
    EXPECT_THAT(reported, ElementsAre("1/2", "1/2", "2/2"));
    EXPECT_TRUE(CanTap("Pause"));
}

}  // namespace
}  // namespace pawlora
