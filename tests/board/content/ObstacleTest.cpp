/*
 * Checks how obstacles react to matches and explosions, and how ice and fleas act after a move:
 * crates, locks, ice, glass, fleas, flowers and shells. Most boards contain a row "b b y b" in
 * which SpendMoveInRow makes a match at a known place. A row of X keeps that match away from the
 * obstacles when only the spent move should matter, and without it the match hits what lies beside
 * it. Several tests reopen the board to see that the state is restored.
 */
#include "board/BoardTest.h"
#include "board/content/boosters/BoosterSpawner.h"
#include "board/content/chips/FleaChip.h"
#include "board/content/chips/FlowerChip.h"
#include "board/field/SlotRenderer.h"
#include "engine/render/Image.h"

namespace pawlora {
namespace {

using enum ItemColor;
using testing::ElementsAre;

class ObstacleTest : public BoardTest {
protected:
    // Returns the first live T and fails through at when there is none. After a reopen it has to
    // be asked again, as the board's content is made anew.
    template <class T>
    static T& The() {
        return *ILiveContent::GetAll<T>().at(0);
    }

    /// A move that touches nothing but its own row, which reads "b b y b" from x = 0.
    void SpendMoveInRow(int y) { Swap({3, y}, {2, y}); }
};

TEST_F(ObstacleTest, AMatchBesideThem) {
    // The swap completes three blue chips in the lower row, from the left.
    const std::pair<const char*, const char*> cases[]{
        {"C3 C1 X C1 / b b y b", "C2 _ X C1 / _ _ _ y"},  {"S X X S / b b y b", "_ X X S / _ _ _ y"},
        {"gI X X X / b b y b", "_ X X X / g _ _ y"},      {"gL1 X X X / b b y b", "gL1 X X X / _ _ _ y"},
        {"X X X X / bL2 b y b", "X X X X / bL1 _ _ y"},   {"X X X X / bL1 b y b", "X X X X / b _ _ y"},
        {"X X X X / bG bM yGM bG", "X X X X / _ _ _ yG"}, {"K X X X / b b y b", "_ X X X / K _ _ y"},
    };
    for (const auto& [before, after] : cases) {
        Play(before);
        SpendMoveInRow(0);
        EXPECT_EQ(Grid(), after) << before;
    }
}

TEST_F(ObstacleTest, AnExplosionOverThem) {
    Play("H C2 gL3 gI X K S yG");
    DoubleTap({0, 0});
    // Whatever is layered loses one layer and what it covers survives, while X and K are not
    // touched at all. Only the chain and the yellow chip score, 100 each.
    EXPECT_EQ(Grid(), "_ C1 gL2 g X K _ _");
    EXPECT_EQ(Session().GetScore(), 200) << "one chain and one chip";
}

TEST_F(ObstacleTest, APressedLockTakesAHitForEachPlainChipOfAStackReleasedOnIt) {
    Play("gL3 b H / y r y");
    // Two plain chips and the bomb H, none of them the locked chip itself.
    const std::vector<Slot*> stack{&At(1, 1), &At(2, 1), &At(0, 0)};
    const auto layers = [] { return At(0, 1).GetCurrentContent()->layered()->layer; };

    Project::events().onReleaseStack.Invoke(stack);
    At(0, 1).Hit();
    Wait(1);
    // The Hit alone takes the lock from 3 to 2. Had the stack counted, more would be gone.
    ASSERT_EQ(layers(), 2) << "a lock that is not pressed ignores the stack";

    At(0, 1).GetCurrentContent()->OnPress();
    Project::events().onReleaseStack.Invoke(stack);
    // The stack is announced before the Hit, which then takes both remaining layers at once. The g
    // is left unlocked and unharmed, so no hit is left over for it.
    At(0, 1).Hit();
    Wait(1);
    EXPECT_EQ(Grid(), "g b H / y r y") << "two plain chips, two hits; the bomb counts for nothing";
}

TEST_F(ObstacleTest, EachMatchedChipBesideACrateTakesALayer) {
    Play("b C3 X / b X X / y b X / b X X");
    Swap({1, 1}, {0, 1});
    // Four b match in the column x = 0, but only the one at (0, 3) adjoins the crate, so 3 becomes
    // 2.
    EXPECT_EQ(At(1, 3).GetCurrentContent()->layered()->layer, 2);

    Play("b X X X / b C3 X X / y b b X / b X X X");
    Swap({0, 0}, {0, 1});
    // Here the row y = 1 and the column x = 0 match together. The crate at (1, 2) adjoins the
    // chips at (0, 2) and (1, 1), so 3 becomes 1.
    EXPECT_EQ(At(1, 2).GetCurrentContent()->layered()->layer, 1);
}

TEST_F(ObstacleTest, ABreakingCrateDoesNotPassMatchesOnToWhatHasTakenItsPlace) {
    Play("C1 b");
    At(0, 0).Hit();
    Wait(0.14f);
    // Confirms that the crate is still breaking when the bomb is put into its slot. If it were
    // already gone, the test would show nothing.
    ASSERT_EQ(Count("Crate"), 1);
    const IChip* newcomer = BoosterSpawner::SpawnSimpleBomb(At(0, 0));
    At(1, 0).Hit(HitContext::Create(HitReason::Matching));
    board.Step(2);
    EXPECT_FALSE(newcomer->destroying);
}

TEST_F(ObstacleTest, IceSpreadsOnlyAfterAMoveThatBrokeNone) {
    Play("gI p o g / X X X X / b b y b / X X X X / gI X X X / b b y b", "goal IceGoal");
    // This match adjoins the lower ice and breaks it, so the other one does not grow. The next
    // match in row 3 is shut off by X rows and breaks none, so the ice at the top spreads to its
    // neighbour.
    SpendMoveInRow(0);
    EXPECT_EQ(Count("Ice"), 1);
    SpendMoveInRow(3);
    EXPECT_THAT(Grid(), testing::StartsWith("gI pI o g"));

    Wait(1);
    const auto surface =
        ILiveContent::GetAll<SlotRenderer>(Anything{}, Content::GetTemplate<SlotRenderer>("IceSurface"));
    EXPECT_THAT(surface.at(0)->slots, testing::UnorderedElementsAre(int2{0, 5}, int2{1, 5}));
}

TEST_F(ObstacleTest, IceTakesAFleaOnlyForLackOfAnythingElse) {
    Play("F gI p X / X X X X / b b y b");
    SpendMoveInRow(0);
    // The ice has the flea on one side and p on the other, and takes p.
    EXPECT_THAT(Grid(), testing::StartsWith("F gI pI X"));
}

TEST_F(ObstacleTest, AFleaJumpsAfterEachMoveAndNeverStraightBack) {
    Play("F g p o / X X X X / b b y b / X X X X / b b y b");
    SpendMoveInRow(0);
    SpendMoveInRow(2);
    // The flea changes places with its neighbour: F g p o, then g F p o, then g p F o. On the
    // second jump x = 0 was open to it as well, but that is where it came from.
    EXPECT_THAT(Grid(), testing::StartsWith("g p F o"));
}

TEST_F(ObstacleTest, AFleaOnACrateOnlyHopsToCratesAndIsSafeFromMatches) {
    Play("FC2 C2 g X / X X X X / b b y b");
    SpendMoveInRow(0);
    // The crates stay where they are and only the flea moves. It could not have gone on to g,
    // which is not on a crate.
    EXPECT_THAT(Grid(), testing::StartsWith("C2 FC2 g X"));

    Play("FC2 X X X / b b y b");
    SpendMoveInRow(0);
    // The flea has nowhere to go and the match below hits its slot. The crate takes the hit, 2 to
    // 1, and the flea is still active instead of stunned.
    EXPECT_THAT(Grid(), testing::StartsWith("FC1"));
    EXPECT_EQ(The<FleaChip>().State(), FleaState::Active);
}

TEST_F(ObstacleTest, AStunnedFleaStaysStunnedThroughAResumeAndDiesOfTheNextHit) {
    Play("b b y b F X X X / X X X X X X X X / H b y b b F g X", "goal FleaGoal 5");
    // Brings b to x = 2, 3 and 4, right beside the lower flea. The upper flea has no match next to
    // it and stays active, which is why exactly one is stunned.
    Swap({1, 0}, {2, 0});
    const auto stunned = [] {
        return ILiveContent::Count<FleaChip>([](FleaChip& flea) { return flea.State() == FleaState::Stunned; });
    };
    ASSERT_EQ(stunned(), 1);

    board.Reopen();
    EXPECT_EQ(stunned(), 1);
    EXPECT_THAT(Grid(), testing::EndsWith("H y _ _ _ F g X"));
    // The line kills the stunned flea and does not reach the other one.
    DoubleTap({0, 0});
    EXPECT_EQ(Count("FleaChip"), 1);
}

TEST_F(ObstacleTest, AFlowerLosesTheRingOfTheMatchOrElseItsOuterOne) {
    // Letters name the rings from the inside out. A blue match removes the blue ring wherever it
    // is, and does nothing to a flower without blue.
    const std::pair<const char*, std::vector<ItemColor>> cases[]{
        {"Wbg", {Green}}, {"Wgb", {Green}}, {"Wgp", {Green, Purple}}};
    for (const auto& [flower, left] : cases) {
        Play(fmt::format("{} X X X / b b y b", flower));
        SpendMoveInRow(0);
        EXPECT_EQ(The<FlowerChip>().CurrentColors(), left) << flower;
    }

    Play("H Wbg");
    DoubleTap({0, 0});
    // An explosion has no colour to look for, so it takes the outer ring, green.
    EXPECT_THAT(The<FlowerChip>().CurrentColors(), ElementsAre(Blue));
}

TEST_F(ObstacleTest, AFlowerShowsARingOfPetalsForEachColourLeft) {
    // The sprite of each petal, innermost ring first, or nothing for a hidden one; and the centre's.
    const auto look = [] {
        const Node& flower = The<FlowerChip>().GetNode();
        std::vector<std::string> shown;
        for (int i = 1; i <= 12; ++i) {
            // Petals 1 to 6 form the inner ring and 7 to 12 the outer one.
            const Ref<Node> petal = flower.Find(fmt::format("Body/Icon/{}/P{}", i <= 6 ? "Inner" : "Outer", i));
            shown.push_back(petal->IsActiveSelf() ? petal->Get<Image>()->GetSprite().Name() : "");
        }
        shown.push_back(flower.Find("Body/Icon/Mid")->Get<Image>()->GetSprite().Name());
        return shown;
    };
    const auto expected = [](std::string inner, std::string outer, std::string mid) {
        std::vector<std::string> shown(6, inner);
        // Growing from 6 to 12 entries fills the second half with the outer sprite.
        shown.resize(12, outer);
        shown.push_back(mid);
        return shown;
    };

    Play("Wgb X X X / b b y b");
    // The centre takes the inner colour only while the two rings differ.
    EXPECT_EQ(look(), expected("board/petal_green", "board/petal_blue", "board/flower_mid_green"));
    SpendMoveInRow(0);
    Wait(1);
    // One colour left is a constant colour too.
    EXPECT_EQ(look(), expected("board/petal_green", "", "board/flower_mid"));

    Play("Wpp");
    EXPECT_EQ(look(), expected("board/petal_purple", "board/petal_purple", "board/flower_mid"));
}

TEST_F(ObstacleTest, AHalfStrippedFlowerKeepsItsColoursAndItsGoalThroughAResume) {
    Play("H Wbg X / X X X / X X X / X B X", "colors gbr; goal flowers bg 1");
    DoubleTap({0, 3});
    board.Reopen();
    EXPECT_THAT(The<FlowerChip>().CurrentColors(), ElementsAre(Blue));
    // The goal still counts this flower under both its colours, although green is already gone
    // from it. Keyed by the colours left, the last hit would not complete the goal.
    EXPECT_EQ(Session().Goals().Get("Layers: Blue;Green"), 1);

    At(1, 3).Hit();
    Wait(0.1f);
    EXPECT_TRUE(Session().IsCompleteTarget());
}

TEST_F(ObstacleTest, RandomFlowerColoursDifferWhileThereAreEnough) {
    Play("W?? Wr?", "colors rg");
    // The given r stays first and the random ring takes the other colour. With both random either
    // order may come up, so the next check ignores it.
    EXPECT_THAT(At(1, 0).chip()->GetNode().Get<FlowerChip>()->CurrentColors(), ElementsAre(Red, Green));
    EXPECT_THAT(The<FlowerChip>().CurrentColors(), testing::UnorderedElementsAre(Red, Green));

    PlayAlone("W?? B", "colors r");
    // With a single colour in the level the rings cannot differ, and the colour is used twice.
    EXPECT_THAT(The<FlowerChip>().CurrentColors(), ElementsAre(Red, Red));
}

TEST_F(ObstacleTest, AShellThrowsAPearlForEachMatchedChipBesideIt) {
    PlayAlone("g p g p / p g p g / X X X X / _ _ X B / Q _ X X / b b y b");
    SpendMoveInRow(0);
    // Three chips match, but the one at x = 2 lies under an X, so the shell answers only those at
    // x = 0 and 1.
    EXPECT_EQ(Count("Pearl"), 2);

    // The grid is recorded instead of written out, so the check does not depend on where the
    // pearls landed.
    const std::string grid = Grid();
    board.Reopen();
    EXPECT_EQ(Grid(), grid);
}

}  // namespace
}  // namespace pawlora
