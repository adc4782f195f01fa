/*
 * Checks how chips move when a board settles: falling and sliding, walls and teleports, generators
 * that refill columns, and ingredients on their way to holders. Most tests write a board as text,
 * let Play bring it to rest and compare Grid with the expected text. Those that hit slots by hand
 * settle the board again before they look, because refilling and collecting happen while it
 * settles.
 */
#include "board/BoardTest.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/ingredients/IngredientHolder.h"
#include "board/content/modifiers/SlotGenerator.h"

namespace pawlora {
namespace {

using FallingTest = BoardTest;

TEST_F(FallingTest, WhereChipsComeToRest) {
    // A = is a wall under its cell and a | one on its left. Straight chips move only along the
    // slot's gravity, while Realistic ones may also slide down diagonally: "S X / S _" stays as it
    // is in the first and becomes "_ X / S S" in the second. In the first teleport case o, p and g
    // leave through T1 in turn and stack up below t1. In the second p fills the exit, so g has to
    // wait on T1.
    const struct {
        const char* physic;
        const char* before;
        const char* after;
    } cases[]{
        {"Straight", "S X / _ _ / _ _", "_ X / _ _ / S _"},
        {"Straight", "S X / S _", "S X / S _"},
        {"Realistic", "S X / S _", "_ X / S S"},
        {"Realistic", "S _ / - _", "_ _ / - S"},
        {"Realistic", "gL1 X / _ _", "gL1 X / _ _"},
        {"Straight", "S> _> _ / X X _", "_ _ _ / X X S"},
        // Walls: not through one, not across its length, but round its end and in under it.
        {"Straight", "S= / _", "S / _"},
        {"Realistic", "S= S= / _ _", "S S / _ _"},
        {"Realistic", "S X| / S _|", "S X / S _"},
        {"Realistic", "S= X / _ _", "_ X / _ S"},
        {"Realistic", "S g= / X _", "_ g / X S"},
        // Teleports, which keep the board from settling until all that can pass has passed.
        {"Straight", "g - _t1 / p - _ / oT1 - _", "_ - g / _ - p / _ - o"},
        {"Straight", "g - _t1 / pT1 - X", "_ - p / g - X"},
    };
    for (const auto& each : cases) {
        Play(each.before, fmt::format("physic {}", each.physic));
        EXPECT_EQ(Grid(), each.after) << each.physic << ": " << each.before;
    }
}

TEST_F(FallingTest, AWallRefusesASwapButNotALine) {
    Play("b b| y b|");
    // The swap would line up three b at x = 0 to 2, but the wall between x = 2 and 3 stops it. The
    // next board has only the wall between x = 0 and 1, and the line forms across it.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Grid(), "b b y b");

    Play("b b| y b");
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Grid(), "_ _ _ y");
}

TEST_F(FallingTest, AChipStopsInItsSlotHoweverLongTheFrame) {
    Play("g / _ / _ / _ / _ / _");
    const Node& chip = At(0, 0).chip()->GetNode();
    At(0, 0).chip()->GetNode().SetLocalPosition({300, 900});
    // At 30 times the speed one frame could carry the chip far past its slot. Its local position
    // may never go below zero and has to end at exactly zero, sideways too.
    Time::SetScale(30);
    for (int frame = 0; frame < 10; ++frame) {
        board.Step();
        EXPECT_GE(chip.LocalPosition().y, 0);
    }
    EXPECT_EQ(chip.LocalPosition(), Vec2(0));
}

TEST_F(FallingTest, AnExplosionShakesLooseChipsWhichSpringBack) {
    Play("g p oL1");
    IChip::Explode(At(0, 0).GetNode().Position(), 3, 100);
    board.Step(3);
    EXPECT_GT(At(1, 0).chip()->GetNode().LocalPosition().x, 5);
    // The lock holds its chip in place, so the push does not move it.
    EXPECT_EQ(At(2, 0).chip()->GetNode().LocalPosition(), Vec2(0));
    board.Settle();
    EXPECT_EQ(At(1, 0).chip()->GetNode().LocalPosition(), Vec2(0));
}

TEST_F(FallingTest, AGeneratorNeverDropsThreeOfAColourUnlessItHasOnlyOne) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        Play("_* / _ / _ / _ / _ / _ / _ / _", "colors rg");
        EXPECT_THAT(Grid(), testing::Not(testing::HasSubstr("_")));
        // Two colours in a column of eight easily give three in a row. Such a line would be
        // matched and paid for, so a score of zero shows that none fell. The filling is random,
        // hence the five attempts.
        EXPECT_EQ(Session().GetScore(), 0);
    }
    PlayAlone("_* B / _ X", "colors g");
    EXPECT_EQ(Grid(), "g B / g X");
}

TEST_F(FallingTest, AGeneratorRestoredWithAChargeDropsItsQueuedColoursFirst) {
    PlayAlone("_* B / _ X / X X", "colors g");
    ASSERT_EQ(Grid(), "g B / g X / X X");

    pugi::xml_document saved;
    // Neither queued colour is among the level's colours, which are only g, so any b or r must
    // come from the charge.
    saved.load_string("<Generator><charge>2;0</charge></Generator>");
    SlotGenerator& generator = *ILiveContent::GetAll<SlotGenerator>().at(0);
    SlotContent record("Generator", SlotContent::Type::Modifier);
    generator.Deserialize(saved.first_child(), record);
    generator.OnSetupByContentInfo(At(0, 2), record);
    pugi::xml_document written;
    // Written before anything is dropped, since drops use the queue up.
    generator.Serialize(written.append_child("Generator"));
    EXPECT_STREQ(written.first_child().child("charge").text().get(), "2;0");
    At(0, 1).Hit();
    At(0, 2).Hit();
    board.Settle();
    // The 2 is blue and the 0 is red. The first chip out falls to the lower cell, so the grid
    // reads r over b.
    EXPECT_EQ(Grid(), "r B / b X / X X") << "blue first, then red";

    At(0, 1).Hit();
    At(0, 2).Hit();
    board.Settle();
    EXPECT_EQ(Grid(), "g B / g X / X X") << "then random colours again";
}

TEST_F(FallingTest, AnExtendedGeneratorDropsItsCasesAlsoAfterAResume) {
    Play("_E / _ / H", "drop S 1");
    EXPECT_EQ(Grid(), "S / S / H");
    board.Reopen();
    // Firing the H empties the bottom cell and the column moves down. The S that fills the top
    // shows that the reopened generator still knows its case.
    DoubleTap({0, 0});
    EXPECT_EQ(Grid(), "S / S / S");
}

TEST_F(FallingTest, AnExtendedGeneratorWithNothingToGiveDoesNotHoldTheBoardUp) {
    Play("_E / _", "drop S 0");
    EXPECT_EQ(Grid(), "_ / _");
}

TEST_F(FallingTest, AnIngredientOnAnInactiveHolderStaysThere) {
    Play("K X / H X / _U X / X H", "goal ingredients 1 1");
    // Play has already let H fall to (0, 1) and K to (0, 2). The slot is switched off before its
    // chip goes, so that K lands on an inactive holder.
    At(0, 1).Deactivate();
    At(0, 1).chip()->Hide();
    DoubleTap({1, 0});
    EXPECT_EQ(Grid(), "_ X / _ X / K X / X _");
}

TEST_F(FallingTest, IngredientsAreDroppedOneAtATimeAndCollectedOnHolders) {
    Play("_+ B / _ X / SU X", "goal ingredients 2 1");
    EXPECT_EQ(Count("Ingredient"), 1);
    const auto remaining = [] { return Session().Goals().Get("Ingredients"); };

    At(0, 0).Hit();
    Wait(0.1f);
    board.Settle();
    // Without the stone the ingredient reaches the holder and is collected, and only then does the
    // second one enter. The count on the board is 1 both before and after.
    EXPECT_EQ(remaining(), 1);
    EXPECT_EQ(Count("Ingredient"), 1);

    Session().Save(true);
    board.Reopen();
    EXPECT_EQ(remaining(), 1);
}

TEST_F(FallingTest, TheIngredientsGoalWeighsSlotsByWhatIsUpstream) {
    Play("K - K / K - ST1 / C1 - X / SU - St1", "goal ingredients 9 1");
    const ILevelGoal& goal = *Session().GetGoals().at(0);
    // A slot that holds an ingredient itself weighs nothing. Two ingredients upstream give 25, and
    // 20 from one slot further down. The 10 is for a single one, found by following the teleport
    // from (2, 0) back to (2, 2) and up.
    EXPECT_EQ(goal.GetAssess(At(0, 2)), 0);
    EXPECT_EQ(goal.GetAssess(At(0, 1)), 25);
    EXPECT_EQ(goal.GetAssess(At(0, 0)), 20);
    EXPECT_EQ(goal.GetAssess(At(2, 0)), 10);

    Play("S> S<", "goal ingredients 9 1");
    EXPECT_EQ(Session().GetGoals().at(0)->GetAssess(At(0, 0)), 0) << "a loop ends the walk";
}

TEST_F(FallingTest, AHolderFacesTheWayChipsArrive) {
    Play("SU S<");
    // The right-hand slot sends its chips to the left, so the holder is turned to face them.
    EXPECT_FLOAT_EQ(At(0, 0).GetModifier<IngredientHolder>()->GetNode().Rotation(), 270);
}

}  // namespace
}  // namespace pawlora
