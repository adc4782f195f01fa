/*
 * Checks that goals count what is destroyed, show it on their counters, keep it through a resume
 * and report what is left, and that the bonuses after a won level spend the remaining moves.
 * ShowCounters connects the counters of the running goals, and TextOf turns them into a string to
 * compare. Counters follow the board with a delay, so tests wait before reading them. The bonus
 * tests win by breaking one glass and then check moves and score.
 */
#include "board/BoardTest.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/goals/TargetCounter.h"
#include "engine/text/Label.h"

namespace pawlora {
namespace {

class GoalTest : public BoardTest {
protected:
    /// As the panel of the gameplay screen does.
    static CounterList ShowCounters() {
        CounterList all;
        for (const auto& goal : Session().GetGoals()) {
            for (const auto& counter : goal->GetCurrentCounters()) {
                // Subscribing comes before the forced update, so that the new counter receives its
                // first number.
                goal->SubsribeToUpdate(*counter);
                all.push_back(counter);
            }
            goal->ForceUpdateCounters();
        }
        return all;
    }

    // A completed counter reads "done" and the others show their label: "1;3;" becomes "done;2;"
    // once the first goal is met.
    static std::string TextOf(const CounterList& counters) {
        std::string text;
        for (const auto& counter : counters)
            text += (counter->complete ? "done" : counter->GetNode().GetInChildren<Label>()->Text()) + ";";
        return text;
    }

    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            // Gives up after 3000 frames instead of looping forever. The ASSERT leaves only this
            // helper, and the calling test goes on.
            ASSERT_LT(frame, 3000);
            board.Step();
        }
    }
};

TEST_F(GoalTest, EveryKindCountsOnItsCounterAndKeepsItsCountThroughAResume) {
    const struct {
        const char* goal;
        const char* targets;
        const char* before;
        const char* after;
    } cases[]{
        {"colors 1 3", "r g / r g", "1;3;", "done;2;"}, {"flowers r 1 g 2", "Wr Wg / Wr Wg", "1;2;", "done;1;"},
        {"CrateGoal", "C1 C2 / C1 X", "3;", "2;"},      {"GlassGoal", "SG SG / SG X", "3;", "1;"},
        {"GrassGoal", "SM SM / SM X", "3;", "1;"},      {"IceGoal", "SI X / SI X", "2;", "1;"},
        {"LockGoal", "SL1 SL2 / SL1 X", "3;", "2;"},    {"StoneGoal 5", "S S / S X", "5;", "3;"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goal);
        const auto rows = Split(each.targets, '/');
        // The first half of the targets lies beside the H and is hit, the second lies in the top
        // row and is not. In the crate case C1 breaks and C2 only loses a layer, so 3 becomes 2.
        Play(fmt::format("X {} / X X X / H {}", rows[1], rows[0]), fmt::format("goal {}", each.goal));
        const LevelGoalInfo& entry = Session().design->goals.at(0);
        // The template's preview is read from the level design alone, so it shows the full target.
        // The Current preview below comes from the running goal and shows what is left.
        EXPECT_EQ(TextOf(entry.goalTemplate->GetPreviewCounters(*Session().design, &entry, PreviewType::Target)),
                  each.before);

        const CounterList counters = ShowCounters();
        EXPECT_EQ(TextOf(counters), each.before);
        DoubleTap({0, 0});
        Wait(1.5f);
        EXPECT_EQ(TextOf(counters), each.after);
        EXPECT_EQ(TextOf(Session().GetGoals()[0]->GetPreviewCounters(*Session().design, &entry, PreviewType::Current)),
                  each.after);

        board.Reopen();
        // The counters are made anew after the reopen, so their numbers can only come from the
        // restored goal.
        EXPECT_EQ(TextOf(ShowCounters()), each.after);
    }
}

TEST_F(GoalTest, WhenTheMovesRunOutEachGoalReportsWhatIsLeftOfItsOwn) {
    const struct {
        const char* goals;
        const char* targets;
        const char* left;
    } cases[]{
        {"goal colors 12 5; goal CrateGoal; goal StoneGoal 3; goal flowers r 1", "C1 S C1 S S Wr",
         "Red 9, Green 5, Crate 2, StoneChip 3, Layers: Red 1, "},
        {"goal CrateGoal; goal StoneGoal 2", "C1 S C1 S", "Crate 2, StoneChip 2, "},
        {"goal StoneGoal 4; goal colors 3 3; goal CrateGoal", "S S C1", "StoneChip 4, Red 0, Green 3, Crate 1, "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goals);
        // The move is made apart from the targets, so that nothing of theirs is hit.
        const size_t width = std::max<size_t>(Words(each.targets).size(), 4);
        const auto padded = [&](std::string row) {
            for (size_t x = Words(row).size(); x < width; ++x) row += " -";
            return row;
        };
        Play(fmt::format("{} / {} / {}", padded("r r g r"), padded("-"), padded(each.targets)),
             fmt::format("moves 1; {}", each.goals));
        // Makes r r r g, so red drops by three: 12 to 9 in the first case and 3 to 0 in the last.
        // A finished goal is still listed with its zero, and the list follows the order of the
        // goals in the level.
        Swap({3, 2}, {2, 2});
        ASSERT_EQ(Session().GetMovesCount(), 0);
        std::string left;
        for (const auto& [key, value] : Session().Goals()) left += fmt::format("{} {}, ", key, value);
        EXPECT_EQ(left, each.left);
    }
}

TEST_F(GoalTest, ACounterChangesWhenTheChipArrivesAndMeasuresProgressFromItsFirstNumber) {
    Play("g b", "goal colors 0 4");
    // Counter 0 belongs to red, which wants nothing; green is at index 1.
    const Ref<TargetCounter> counter = ShowCounters().at(1);
    At(0, 0).Hit();
    Wait(0.2f);
    // The chip is already hit but has not arrived, so the counter has not moved. Then one of four
    // gives 0.25.
    EXPECT_FLOAT_EQ(counter->GetPercentCompleted(), 0);
    Wait(1);
    EXPECT_FLOAT_EQ(counter->GetPercentCompleted(), 0.25f);
}

// The chips stand alone in their columns and rows, so that the planted boosters add nothing to the score.
constexpr std::string_view BonusBoard = "- - - - - - g / - - - - p - - / - - o - - - - / BG - - - - - -";

TEST_F(GoalTest, TheBombsBonusTurnsEachMoveIntoABooster) {
    PlayAlone(BonusBoard, "moves 5; bonus BombsBonus; goal GlassGoal");
    DoubleTap({0, 0});
    EXPECT_TRUE(IsLevelOver());
    // The tap leaves 4 of the 5 moves. Three go to the three chips as boosters worth 3000 each,
    // and the fourth finds no chip.
    EXPECT_EQ(Session().GetScore(), 3 * 3000);
    EXPECT_EQ(Session().GetMovesCount(), 1) << "a move without a chip to go to is forfeit";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GoalTest, ATapSkipsTheBombsBonusAtAFixedRate) {
    PlayAlone(BonusBoard, "moves 4; bonus BombsBonus; goal GlassGoal");
    // Two single taps set off the bomb without settling the board. The bonus has to be still
    // running for the later tap to skip it.
    board.Tap({0, 0});
    board.Tap({0, 0});
    RunUntil([] { return Session().GetMovesCount() == 2; });
    board.Tap({0, 0});
    board.Settle();
    EXPECT_TRUE(IsLevelOver());
    EXPECT_EQ(Session().GetMovesCount(), 0);
    // The tap comes when one of the three moves is spent, yet all three are paid at 3400. The skip
    // replaces what the running pass would have scored.
    EXPECT_EQ(Session().GetScore(), 3 * 3400);
}

TEST_F(GoalTest, SkippingALaterPassKeepsWhatTheEarlierOnesScored) {
    PlayAlone("BG - g*", "moves 4; bonus BombsBonus; goal GlassGoal");
    board.Tap({0, 0});
    board.Tap({0, 0});
    // The only chip cell is refilled by its generator, so a pass has a single chip to use. Two of
    // the three moves spent means that the second pass has begun: the first keeps its 3000 and the
    // skipped one pays 3400.
    RunUntil([] { return Session().GetMovesCount() == 1; });
    board.Tap({0, 0});
    board.Settle();
    EXPECT_EQ(Session().GetScore(), 3000 + 3400);
}

TEST_F(GoalTest, TheAutomaticBonusPlaysWhatItCanAndBurnsTheRest) {
    Play("BG X", "moves 6; bonus AutoPlayBonus; goal GlassGoal");
    DoubleTap({0, 0});
    EXPECT_TRUE(IsLevelOver());
    // The tap takes the first of the six moves, which leaves 2 + 3 = 5 for the bonus.
    EXPECT_EQ(Session().GetScore(), 300 + 3 * 100) << "one swap for two moves, then three moves burnt";
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pawlora
