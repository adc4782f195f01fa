/*
 * Follows a session from its start to a win, a loss, a quit or a resume, and checks what it
 * reports and what it saves. The fixture turns board events and window signals into words in
 * story, so a test can compare the order of events as a list. Saved reads the stored session and
 * Forge replaces it together with its checksum. Reopen then shows whether the board goes on from
 * the save or starts afresh, which the tests tell by the grid, the moves and IsResumed.
 */
#include "board/BoardController.h"
#include "board/BoardTest.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/session/SessionAssistant.h"
#include "contracts/GameplaySignals.h"
#include "contracts/Reward.h"
#include "contracts/WindowSignals.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sessions : public BoardTest {
protected:
    Sessions() {
        BoardEvents& events = Project::events();
        events.onLevelComplete.Subscribe(listener, [this] { story.push_back("complete"); });
        events.onLevelFailed.Subscribe(listener, [this] { story.push_back("failed"); });
        events.onLevelClose.Subscribe(listener, [this] { story.push_back("close"); });
        events.onLevelEnd.Subscribe(listener, [this] { story.push_back("end"); });
        Service<SignalBus>().Subscribe<IncrementLevelSignal>(listener, [this] { story.push_back("next"); });
        // A window other than the offer of moves is read as a result window, so its data must
        // parse as ResultWindowData.
        Service<SignalBus>().Subscribe<ShowWindowSignal>(listener, [this](const ShowWindowSignal& window) {
            const bool isOffer = window.Type == WindowType::OUT_OF_MOVES_WINDOW;
            story.push_back(isOffer ? "offer" : ResultWindowData::FromJson(window.Data).LevelWon ? "won" : "lost");
        });
    }

    static std::string Saved() { return Service<StoredSettings>().GetString(SessionInfo::sessionSaveKey); }
    // The checksum is computed for the new text, so a changed save gets past that comparison and
    // is judged by its contents.
    static void Forge(const std::string& text) {
        auto& store = Service<StoredSettings>();
        store.SetString(SessionInfo::sessionSaveKey, text);
        store.SetString(SessionInfo::sessionCheckSumKey, CheckSumText(text));
        store.Save();
    }

    std::vector<std::string> story;
};

TEST_F(Sessions, AGoalReachedWithTheLastMoveWinsWithoutAnOffer) {
    // Three chips score 300, which reaches the limits 100 and 300 but not 301. Two stars therefore
    // mean that equalling a limit is enough.
    Play("r r g r", "moves 1; stars 100 300 301; goal colors 3");
    Swap({3, 0}, {2, 0});
    EXPECT_THAT(story, ElementsAre("won", "complete", "end", "next"));
    EXPECT_EQ(Session().GetStarCount(), 2);
    EXPECT_FALSE(Session().isPlaying);
    EXPECT_THAT(ILiveContent::all(), testing::IsEmpty());
    EXPECT_EQ(Saved(), "");
}

TEST_F(Sessions, MovesAreOfferedEachTimeTheyRunOutUntilThePlayerDeclines) {
    Play("r r g r - b b y b", "moves 1");
    Swap({3, 0}, {2, 0});
    // No move is left, so this swap is ignored and the score stays at 300. The same swap is played
    // once a move has been added and the board shown again.
    Swap({8, 0}, {7, 0});
    EXPECT_EQ(Session().GetScore(), 300);

    Session().IncreaseMovesCountFromRefill(1);
    Rule().ShowBoard();
    board.Settle();
    Swap({8, 0}, {7, 0});
    Rule().SetMode(PlayingMode::YouLose);
    board.Settle();
    EXPECT_THAT(story, ElementsAre("offer", "offer", "failed", "end", "lost"));
    // The second match has raised the score since, but this value stays at what it was when the
    // moves first ran out.
    EXPECT_EQ(Session().ScoreBeforeFirstRefill, 300);
    EXPECT_EQ(Saved(), "");
}

TEST_F(Sessions, TheModeIsSetFromOutsideOnlyWhileTheBoardWaits) {
    Play("r r g r");
    // Gravity is accepted because the board waits at this point. It no longer waits afterwards, so
    // YouLose is refused with an error and the session goes on.
    Rule().SetMode(PlayingMode::Gravity);
    ExpectedErrors refusal{"only when current mode is Wait"};
    Rule().SetMode(PlayingMode::YouLose);
    board.Settle();
    EXPECT_TRUE(Session().isPlaying);
}

TEST_F(Sessions, ADeadBoardIsShuffledIntoOneWithAMove) {
    const auto& notices = Record<ShowAutoReshuffleSignal>();
    const std::pair<const char*, size_t> cases[] = {
        // Dead as dealt, which is put right before anyone sees it.
        {"r g b / y p o / r g b", 0},
        // Dead once a match that it was dealt with has gone.
        {"r g b - y - - - / y p o - y - - - / r g b - y p y y", 1},
    };
    for (const auto& [grid, shuffles] : cases) {
        PlayAlone(grid);
        EXPECT_TRUE(Rule().IsThereAnyMoves()) << Grid();
        EXPECT_FALSE(Rule().IsThereAnySolutions());
        // The recorded notices pile up over both grids, so the expected numbers are running
        // totals.
        EXPECT_EQ(notices.size(), shuffles);
    }
}

TEST_F(Sessions, ABoardThatNoShuffleCanReviveIsLost) {
    PlayAlone("r r g r");
    // Only one g is left, too few for a match, so the session is lost with 19 moves in hand and
    // without an offer.
    Swap({3, 0}, {2, 0});
    EXPECT_THAT(story, ElementsAre("failed", "end", "lost"));
}

TEST_F(Sessions, ADeadBoardWithABoosterToSetOffIsPlayedOn) {
    for (const char* booster : {"H", "V", "B", "N", "R"}) {
        story.clear();
        const auto& notices = Record<ShowAutoReshuffleSignal>();
        PlayAlone(std::string("r r g r ") + booster);
        Swap({3, 0}, {2, 0});
        EXPECT_THAT(story, testing::IsEmpty()) << booster;
        // If the session has ended, the checks below have no running board to ask, so the next
        // booster is tried.
        if (!story.empty()) continue;
        EXPECT_EQ(Session().GetMovesCount(), 19);
        EXPECT_FALSE(Rule().IsThereAnyMoves());
        EXPECT_EQ(Rule().GetMode(), PlayingMode::Wait) << booster;
        EXPECT_THAT(notices, testing::IsEmpty()) << booster;
    }
}

TEST_F(Sessions, AKilledGameResumesItsBoard) {
    Play(". . . . . / . Wrg . F . / . .L2 C3 . . / . Q _ .| B / .G _ _ .M S",
         "colors 5; goal colors 90 90; goal flowers rg 1");
    // The score and the moves are changed before saving, so the comparison also shows that they
    // are restored.
    Session().AddScorePoint(700);
    Session().BurnMove();
    Session().Save();
    const std::string saved = Saved();

    board.Reopen();
    EXPECT_TRUE(Session().IsResumed());
    EXPECT_EQ(Session().ToXml(), saved);
    // The bar in ".|" walls off the left side of the slot at (3, 1), and the resumed board must
    // still have no neighbour there.
    EXPECT_EQ(At(3, 1)[Side::Left], nullptr);
}

// What is left of a goal may be nothing, and what it asks for may be gone from the board.
TEST_F(Sessions, AKilledGameResumesTheGoalsThatItHasMet) {
    Play("X X X X / H S C1 X", "goal StoneGoal 1; goal CrateGoal; goal colors 90");
    // H clears its row and takes S and C1 with it, which meets the first two goals. The third
    // stays open, so the save holds both kinds.
    DoubleTap({0, 0});
    const auto met = [] {
        const auto& goals = Session().GetGoals();
        return std::vector<bool>{goals.at(0)->IsComplete(), goals.at(1)->IsComplete(), goals.at(2)->IsComplete()};
    };
    ASSERT_EQ(met(), (std::vector<bool>{true, true, false}));
    Session().Save();

    board.Reopen();
    EXPECT_TRUE(Session().IsResumed());
    EXPECT_EQ(met(), (std::vector<bool>{true, true, false}));
}

TEST_F(Sessions, OnlyASoundSaveOfTheSameLevelIsResumed) {
    Play("r r g r - b b y b");
    Swap({3, 0}, {2, 0});
    const std::string saved = Saved();
    const auto startsAfresh = [this] {
        board.Reopen();
        return !Session().IsResumed() && Grid() == "r r g r - b b y b" && Session().GetMovesCount() == 20;
    };

    // Only the text is changed here, so it no longer agrees with the stored checksum. The later
    // cases use Forge, so it is the level number or the damage that must get them refused.
    Service<StoredSettings>().SetString(SessionInfo::sessionSaveKey,
                                        ReplaceAll(saved, "Score=\"300\"", "Score=\"900\""));
    Service<StoredSettings>().Save();
    EXPECT_TRUE(startsAfresh());
    Forge(ReplaceAll(saved, "level_number=\"1\"", "level_number=\"2\""));
    EXPECT_TRUE(startsAfresh());

    const std::pair<const char*, const char*> damage[] = {{"color_mask=\"0:0", "color_mask=\"1:0"},
                                                          {"color=\"2\"", "color=\"77\""},
                                                          {"(1, 0)", "(0, 0)"},
                                                          {"</session>", ""},
                                                          {"goals>", "aims>"}};
    for (const auto& [sound, damaged] : damage) {
        ExpectedErrors report{"cannot be resumed"};
        // Each case damages the sound text anew, so one kind of damage is tested at a time.
        Forge(ReplaceAll(saved, sound, damaged));
        EXPECT_TRUE(startsAfresh()) << damaged;
    }
}

TEST_F(Sessions, TheChecksumWrapsAndCountsCodeUnits) {
    // Each code unit is raised by one and multiplied by its position and by the raised unit before
    // it, if there is one: 98 + 98 * 2 * 99 + 99 * 3 * 100 = 49202.
    EXPECT_EQ(CheckSumText("abc"), "49202");
    EXPECT_EQ(CheckSumText(""), "0");
    // This character takes two UTF-16 units, D83D and DE00. The second product, 6292322428, does
    // not fit in 32 bits and wraps to 1997355132 before the first unit's share is added.
    EXPECT_EQ(CheckSumText("\U0001F600"), std::to_string(0xD83E + static_cast<int32_t>(0xD83Eu * 2 * 0xDE01u)));
}

TEST_F(Sessions, QuittingRemovesTheBoardAndItsSave) {
    Play("r r g r");
    EXPECT_THAT(Saved(), HasSubstr("moves_count=\"20\""));
    SessionAssistant::main()->Quit();
    Wait(1);
    EXPECT_THAT(story, ElementsAre("close", "end"));
    EXPECT_THAT(ILiveContent::all(), testing::IsEmpty());
    EXPECT_EQ(Saved(), "");
}

TEST_F(Sessions, StartingOverGivesOneFreshBoardEvenAfterAResume) {
    Play("r r g r - b b y b");
    Swap({3, 0}, {2, 0});
    board.Reopen();
    SessionAssistant::main()->StartSession();
    board.Settle();
    EXPECT_EQ(Grid(), "r r g r - b b y b");
    EXPECT_EQ(Session().GetMovesCount(), 20);
    // A second rule here would mean that the resumed board was still alive beside the new one.
    EXPECT_EQ(Count("MatchThreeSwapRule"), 1);
}

TEST_F(Sessions, AHideWaitsForTheShowBeforeItAndOutlastsItsRoutine) {
    Play("r r g r");
    BoardController& controller = *BoardController::main();
    controller.ShowBoard();
    // The hide starts while the board is still being shown. Its routine ends between 1.9 and 2.2
    // seconds later, yet the board goes on sliding, so the end of the routine does not mean that
    // the board is at rest.
    const RoutineHandle hiding = controller.StartRoutine(controller.HideBoardRoutine());
    Wait(1.9f);
    EXPECT_FALSE(hiding.IsDone());
    Wait(0.3f);
    EXPECT_TRUE(hiding.IsDone());
    EXPECT_TRUE(controller.IsSliding());
    Wait(1);
    EXPECT_EQ(controller.GetNode().LocalPosition().x, 0);
}

}  // namespace
}  // namespace pawlora
