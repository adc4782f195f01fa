/*
 * Checks how matches are found, scored and turned into boosters, and how hits and added content
 * change a slot. Most tests draw a grid, let it settle, make one swap and compare the grid as
 * text; a grid that is drawn with a match in it resolves inside Play, without a swap. Others ask
 * the rule for its analysis directly and check that asking changes nothing.
 */
#include "board/BoardTest.h"
#include "board/content/boosters/SimpleBomb.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/field/FieldAssistant.h"
#include "contracts/GameplaySignals.h"

namespace pawlora {
namespace {

using Matching = BoardTest;

TEST_F(Matching, EachShapeLeavesItsBoosterInTheSwappedSlot) {
    struct Case {
        const char* Before;
        int2 From, To;
        const char* After;
        int Chips;
    };
    // A chip in the shape scores 100, and the one replaced by the booster counts too: the row of
    // five scores 500 and leaves N at (2, 0), where the swap put its last r.
    const Case cases[] = {
        {"r r g r", {3, 0}, {2, 0}, "_ _ _ g", 3},
        {"- r - - / r g r r", {1, 1}, {1, 0}, "- g - - / _ V _ _", 4},
        {"r - / r - / g r / r -", {1, 1}, {0, 1}, "_ - / _ - / _ g / H -", 4},
        {"- - r - - / r r g r r", {2, 1}, {2, 0}, "- - g - - / _ _ N _ _", 5},
        {"- r - - / - r - - / r g r r", {0, 0}, {1, 0}, "- _ - - / - _ - - / g B _ _", 5},
        {"r r - / r g r", {2, 0}, {1, 0}, "_ _ - / _ R g", 4},
        // A square takes the chip next to its side with it.
        {"r r - / r g r / - r -", {2, 1}, {1, 1}, "_ _ - / _ _ g / - R -", 5},
    };
    for (const Case& each : cases) {
        Play(each.Before);
        Swap(each.From, each.To);
        EXPECT_EQ(Grid(), each.After) << each.Before;
        EXPECT_EQ(Session().GetScore(), 100 * each.Chips) << each.Before;
        EXPECT_EQ(Session().GetMovesCount(), 19) << each.Before;
    }
}

TEST_F(Matching, ACascadePutsItsBoosterAtTheHeartOfTheShape) {
    const std::pair<const char*, const char*> cases[] = {
        {"r - - / r - - / r r r", "_ - - / _ - - / B _ _"},
        {"r r r r", "_ _ V _"},
        // A line bomb takes its own row alone.
        {"r r r r / - r - -", "_ _ V _ / - r - -"},
    };
    for (const auto& [before, after] : cases) {
        Play(before);
        EXPECT_EQ(Grid(), after) << before;
    }
}

TEST_F(Matching, AMatchThatOverlapsALargerOneIsDroppedWhole) {
    // The row of five and the column of three share the chip at (1, 2). The row is played, and the
    // two r left below are too few to match.
    Play("r r r r r / - r - - - / - r - - -");
    EXPECT_EQ(Grid(), "_ N _ _ _ / - r - - - / - r - - -");
}

TEST_F(Matching, ChipsFallAndMatchAgainWithinOneMove) {
    Play("- - b - - / r r g b b / - - r - -");
    // The swap puts three r in the middle row. Once they are gone, b drops from the top next to
    // the other two b, so six chips go for one move.
    Swap({2, 0}, {2, 1});
    EXPECT_EQ(Grid(), "- - _ - - / _ _ _ _ _ / - - g - -");
    EXPECT_EQ(Session().GetScore(), 600);
    EXPECT_EQ(Session().GetMovesCount(), 19);
}

TEST_F(Matching, AFormingBoosterCountsItsChipOnceAndSwallowsNone) {
    Play("- y - - / - b - - / r g r r / - r - -", "goal colors 10");
    Swap({1, 0}, {1, 1});
    EXPECT_EQ(Grid(), "- y - - / - b - - / _ V _ _ / - g - -");
    // Four r are matched, the one that becomes V among them, so 10 - 4 = 6 are left.
    EXPECT_EQ(Session().Goals().Get("Red"), 6);
}

TEST_F(Matching, AUniversalChipMatchesAsItsBestNeighbourDoes) {
    Play("- g - - / r y r r / - g - -");
    // With this chip the row has four r and the column only three g, so red is chosen. The chip
    // itself must still be Universal afterwards.
    At(1, 1).chip()->colored()->color = ItemColor::Universal;
    const auto solution = Rule().MatchAnaliz(At(1, 1));
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->color, ItemColor::Red);
    EXPECT_EQ(solution->potential, 4);
    EXPECT_EQ(At(1, 1).color(), ItemColor::Universal);
}

TEST_F(Matching, AMoveAddsUpTheMatchesAtBothEnds) {
    PlayAlone("r r g r / g g r y");
    const std::string before = Grid();
    const auto moves = Rule().FindMoves();
    const auto best = std::ranges::max(moves, {}, &Move::potencial);
    EXPECT_EQ(std::pair(best.from, best.to), std::pair(int2{2, 0}, int2{2, 1}));
    // Swapping (2, 0) with (2, 1) makes four r above and three g below: 4 + 3 = 7. The solution
    // that the move keeps is the red one.
    EXPECT_EQ(best.potencial, 7);
    EXPECT_EQ(best.solution.color, ItemColor::Red);
    EXPECT_EQ(Grid(), before);
}

TEST_F(Matching, LongChainsArePraised) {
    const auto& praise = Record<ShowEncouragingInformationSignal>();
    for (const auto& [matches, grade] : {std::pair(3, -1), std::pair(4, 0), std::pair(7, 1), std::pair(15, 4)}) {
        std::string grid = "r r r";
        // Neighbouring rows differ in colour, so no column matches and the number of rows is the
        // number of matches.
        for (int row = 1; row < matches; ++row) grid += row % 2 ? " / g g g" : " / r r r";
        const size_t before = praise.size();
        Play(grid);
        EXPECT_EQ(praise.size() > before ? static_cast<int>(praise.back().Type) : -1, grade) << matches;
    }
}

TEST_F(Matching, ANewbornBoosterYieldsToForcedHitsOnly) {
    Play("r r r r");
    At(2, 0).Hit(HitContext::Create(HitReason::BombExplosion));
    EXPECT_FALSE(At(2, 0).chip()->destroying);
    At(2, 0).Hit(HitContext::Create(HitReason::Forced));
    EXPECT_TRUE(At(2, 0).chip()->destroying);
}

TEST_F(Matching, ABlockTakesAHitAloneAndAnInactiveSlotNone) {
    Play("rL2G gG bG");
    At(2, 0).Deactivate();
    // One hit lowers L2 to L1 and spares what lies under it, but takes both g and G from the slot
    // without a block.
    for (int x = 0; x < 3; ++x) At(x, 0).Hit();
    Wait(1);
    EXPECT_EQ(Grid(), "rL1G _ bG");
}

TEST_F(Matching, AddedContentTakesTheColourOfWhatItReplaces) {
    Play("g b / X S");
    FieldAssistant& field = *FieldAssistant::main();
    const IChip* plain = Content::GetTemplate<IChip>("SimpleChip");
    field.Add(plain, int2{0, 1});
    field.Add(plain, int2{1, 1}, ItemColor::Yellow);
    EXPECT_EQ(Grid(), "g y / X S");

    // A drawn slot always holds a plain chip, of which the spare row has four.
    int planted = 0;
    while (field.Add<SimpleBomb>(nullptr)) ++planted;
    // The two drawn chips and the four spare ones make six; after that Add finds nothing to
    // replace, since X and S do not qualify.
    EXPECT_EQ(planted, 6);
    EXPECT_EQ(Grid(), "B B / X S");
    EXPECT_EQ(FieldAssistant::GetMostAbundantColor(), ItemColor::Unknown);
}

}  // namespace
}  // namespace pawlora
