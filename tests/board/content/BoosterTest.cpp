/*
 * Plays boosters on small boards written as text and checks which cells they strike, what remains
 * and what is scored. PlayOnGlass puts glass under a board, then marks with an x the cells where
 * glass is destroyed, and Hits returns that record. It has to run before the tap or swap, and
 * again for a new board, because it also resets the record. Text rows run from the top down, while
 * y counts from the bottom up.
 */
#include "board/BoardTest.h"
#include "board/content/boosters/BoosterSpawner.h"
#include "contracts/GameplaySignals.h"

namespace pawlora {
namespace {

class BoosterTest : public BoardTest {
protected:
    /// Every cell lies on glass, which breaks where a hit lands whatever else is there.
    void PlayOnGlass(std::string_view grid) {
        std::string glazed;
        _hits.clear();
        for (std::string_view cell : Words(grid)) {
            const bool isSlot = cell != "/" && cell != "-";
            // Holes and row breaks go into the record unchanged, so it keeps the shape of the
            // grid: "S S / S -" starts as "../.-".
            glazed += fmt::format("{}{} ", cell, isSlot ? "G" : "");
            _hits += isSlot ? "." : cell;
        }
        PlayAlone(glazed);

        const int2 size = Session().design->fieldSize;
        // The former subscription has to end first, since it carries the former board's size and
        // would mark wrong cells. The new one starts after the board is set up, so only later hits
        // count.
        listener.End();
        Project::events().onSlotContentPrepareToDestroy.Subscribe(listener, [this, size](const ISlotContent& gone) {
            // A row takes size.x + 1 characters with its slash, and y = 0 is the last row. On a 3
            // by 3 board cell (0, 0) is at (3 - 1 - 0) * 4 + 0 = 8.
            if (gone.name() == "Glass") _hits.at((size.y - 1 - gone.slot->y()) * (size.x + 1) + gone.slot->x()) = 'x';
        });
    }

    const std::string& Hits() const { return _hits; }

private:
    std::string _hits;
};

TEST_F(BoosterTest, ABoosterHitsItsPattern) {
    // The third line passes over the hole at x = 2, the fourth and fifth set off the booster at
    // their far end, and the tapped N in the last takes the three g, which outnumber the two b.
    const struct {
        const char* grid;
        int2 tapped;
        const char* hits;
    } cases[]{
        {"S S S S / S S S S / S B S S / S S S S", {1, 1}, "..../xxx./xxx./xxx."},
        {"S S S / S S S / B S S", {0, 0}, ".../xx./xx."},
        {"S S S S S / S H - S S / S S S S S", {1, 1}, "...../xx-xx/....."},
        {"S S S S S / S S S S S / H S S S B", {0, 0}, "...../...xx/xxxxx"},
        {"S S S S S / S S S S S / H S S S V", {0, 0}, "....x/....x/xxxxx"},
        {"g K b K / K g K g / N K b K", {0, 0}, "x.../.x.x/x..."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.grid);
        PlayOnGlass(each.grid);
        DoubleTap(each.tapped);
        EXPECT_EQ(Hits(), each.hits);
    }
}

TEST_F(BoosterTest, AMixHitsItsPattern) {
    const struct {
        const char* pair;
        const char* hits;
    } cases[]{
        {"B B", ".xxxxx./.xxxxx./.xxxxx./.xxxxx./.xxxxx./......."},
        {"H H", "...x.../...x.../xxxxxxx/...x.../...x.../...x..."},
        {"V B", "..xxx../xxxxxxx/xxxxxxx/xxxxxxx/..xxx../..xxx.."},
        {"N N", "xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pair);
        PlayOnGlass(fmt::format("{0} / {0} / S S {1} S S S / {0} / {0} / {0}", "S S S S S S S", each.pair));
        const int moves = Session().GetMovesCount();
        // The pattern is centred on (3, 3), where the swap ends, not on (2, 3) where it starts: "B
        // B" covers x = 1 to 5 and y = 1 to 5.
        Swap({2, 3}, {3, 3});
        EXPECT_EQ(Hits(), each.hits);
        EXPECT_EQ(Session().GetMovesCount(), moves - 1);
    }
}

TEST_F(BoosterTest, ALevelIsNotJudgedBeforeALineBombHasFired) {
    Play("H S S S S S S g", "moves 1; goal StoneGoal 6");
    const auto& offers = Record<OutOfMovesSignal>();
    // This spends the only move while the six stones are still standing. An offer recorded here
    // would mean that the level was judged before the line had reached them.
    DoubleTap({0, 0});
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(Session().IsCompleteTarget());
}

TEST_F(BoosterTest, ANodeBombTakesTheColourItIsSwappedWithButDoesNotScoreThatChip) {
    for (const auto& [from, to] : {std::pair<int2, int2>{{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}}) {
        Play("N b g b g b");
        Swap(from, to);
        EXPECT_EQ(Grid(), "_ _ g _ g _");
        // Three b chips vanish, but the one swapped with the bomb is not paid for: 2 * 100 = 200.
        EXPECT_EQ(Session().GetScore(), 200);
    }
}

TEST_F(BoosterTest, ANodeBombWithoutColouredChipsStrikesNothing) {
    PlayOnGlass("N S S B");
    DoubleTap({0, 0});
    EXPECT_EQ(Hits(), "x...");
}

TEST_F(BoosterTest, ANodeBombPlantsItsPartnerOnTheMostAbundantColour) {
    PlayOnGlass("K K K K K / b K K K K / K K K K K / K K b K K / K K K b K / K b K K K / H N K K K");
    Swap({0, 0}, {1, 0});
    // The four b cells each become an H and clear their own row. In the bottom row only the
    // swapped pair is hit, so the H used in the mix does not fire from there.
    EXPECT_EQ(Hits(), "...../xxxxx/...../xxxxx/xxxxx/xxxxx/xx...");
}

TEST_F(BoosterTest, RocketsHitTheirNeighboursAndWhatTheGoalNeeds) {
    Play("S S S - C1 / S R S - X / S S S - C1", "goal CrateGoal");
    DoubleTap({1, 1});
    // Of eight stones the four that share an edge with the rocket go and the diagonal ones stay.
    // The flight itself takes one of the two crates.
    EXPECT_EQ(Count("StoneChip"), 4);
    EXPECT_EQ(Count("Crate"), 1);

    Play("R R S - C2 C2 C2 C2", "goal CrateGoal");
    Swap({0, 0}, {1, 0});
    // Two swapped rockets send out three, each to a crate of its own, so three of the four C2 read
    // C1.
    EXPECT_EQ(std::ranges::count(Grid(), '1'), 3) << Grid();
}

TEST_F(BoosterTest, RocketsInFlightTogetherChooseDifferentTargets) {
    Play("R B R - C2 C2", "goal CrateGoal");
    DoubleTap({1, 0});
    // Had both rockets chosen the same crate, one would be gone and the other still C2.
    EXPECT_EQ(Grid(), "_ _ _ - C1 C1");
}

TEST_F(BoosterTest, ARocketCarriesItsPartnerToTheTarget) {
    for (const char* pair : {"R B", "B R"}) {
        Play(fmt::format("{} - S S C2 S S", pair), "goal CrateGoal");
        Swap({0, 0}, {1, 0});
        // The bomb goes off around x = 5, clearing x = 4 and 6. The crate loses a single layer, so
        // the rocket's arrival adds no hit of its own.
        EXPECT_EQ(Grid(), "_ _ - S _ C1 _ S") << pair;
    }
}

TEST_F(BoosterTest, ARocketWithNothingToAimAtStillLetsTheBoardGo) {
    PlayOnGlass("R - - R");
    DoubleTap({0, 0});
    EXPECT_EQ(Hits(), "x--.");
}

TEST_F(BoosterTest, TheSpawnerReplacesAChipAndTheGoalHearsOfIt) {
    using enum BoosterSpawner::Mode;
    Play("r g b y p", "goal colors 2");
    int x = 0;
    for (BoosterSpawner::Mode mode : {Rocket, Horizontal, Vertical, Bomb, Ball})
        BoosterSpawner::Spawn(mode, At(x++, 0));
    EXPECT_EQ(Grid(), "R H V B N");
    // The goal wanted two red chips, and replacing the one at x = 0 counts as collecting it.
    EXPECT_EQ(Session().Goals().Get("Red"), 1);
}

}  // namespace
}  // namespace pawlora
