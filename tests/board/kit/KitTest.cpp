/*
 * Pins down the small helpers the board is built on: coordinates and sides, the seeded random
 * generator, name and text formatting, and two ways of waiting. The random tests hold exact
 * sequences, so a change in the generator's arithmetic or in the number of draws shows up at once.
 * The wait tests run in a stepped world, where time passes only as frames are run.
 */
#include <gmock/gmock.h>

#include "board/kit/Utils.h"
#include "board/kit/Waits.h"
#include "board/kit/area.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace Morvik::GameCore {
namespace {

using testing::ElementsAre;

TEST(Coordinates, ParseFindsTheFirstPair) {
    const std::pair<const char*, int2> cases[] = {
        {"(0, 0)", {0, 0}}, {"(-3,12)", {-3, 12}}, {"slot (x) (4,\t 5) (6, 7)", {4, 5}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(int2::Parse(text), expected) << text;
    // White space is accepted after the comma only; a plus sign or a missing bracket also makes
    // the pair unreadable.
    for (const char* text : {"", "( 4, 5)", "(4 , 5)", "(4, 5", "(+4, 5)"})
        EXPECT_THROW(int2::Parse(text), std::invalid_argument) << text;
    // One more than the largest int: well formed but too big, so it gets an exception of its own.
    EXPECT_THROW(int2::Parse("(4, 2147483648)"), std::overflow_error);
    EXPECT_EQ(int2({-1, 7}).ToString(), "(-1, 7)");
}

TEST(Coordinates, SidesTurnCounterClockwiseAndWrap) {
    using enum Side;
    EXPECT_EQ(RotateSide(Right, -1), BottomRight);
    // There are eight sides, so ten steps equal two: Top, TopLeft, Left.
    EXPECT_EQ(RotateSide(Top, 10), Left);
    EXPECT_EQ(RotateSide(Null, 1), Right);
    EXPECT_EQ(MirrorSide(TopRight), BottomLeft);
    EXPECT_EQ(MirrorSide(Null), Null);
    EXPECT_FALSE(IsStraight(Null));
    EXPECT_EQ(int2({2, 3}) + TopLeft, int2({1, 4}));
}

TEST(Coordinates, AnAreaListsItsCellsColumnByColumn) {
    const area box{{1, 1}, {2, 2}};
    EXPECT_THAT(box.GetPoints(), ElementsAre(int2{1, 1}, int2{1, 2}, int2{2, 1}, int2{2, 2}));
    EXPECT_TRUE(box.IsItInclude({2, 2}));
    EXPECT_FALSE(box.IsItInclude({3, 2}));
}

TEST(SeededRandom, RepeatsItsKnownSequences) {
    URandom random(9);
    EXPECT_FLOAT_EQ(random.Value(u"abc"), 0.78366041f);
    std::vector<int> drawn;
    // The bounds may come in either order and both can be drawn, as the 3 and -3 below show.
    for (int i = 0; i < 6; ++i) drawn.push_back(random.Range(3, -3));
    EXPECT_THAT(drawn, ElementsAre(-2, -3, 3, -3, -1, -1));
    EXPECT_FLOAT_EQ(URandom(-1000).Value(), 0.15148446f);

    for (const auto& [seed, order] : {std::pair(9, "FDECAB"), std::pair(108, "DEFCAB")}) {
        URandom shuffler(seed);
        const auto letters = Utils::Unsort(std::string_view("ABCDEF"), &shuffler);
        EXPECT_EQ(std::string(letters.begin(), letters.end()), order);
    }
}

TEST(SeededRandom, StaysInRangeWhereTheStateRoundsUp) {
    // The next state of this seed is the largest there is.
    constexpr int64_t seed = 653637408;
    // As a float, 2^32 - 1 rounds up to 2^32, which would make the fraction exactly 1. Over the
    // five numbers from 100 to 104 that would give 105.
    static_assert((seed * 1664525 + 1013904223) % (int64_t{1} << 32) == (int64_t{1} << 32) - 1);
    EXPECT_LT(URandom(seed).Value(), 1);
    EXPECT_EQ(URandom(seed).Range(100, 104), 104);
}

TEST(KitUtils, PicksAndNames) {
    const std::vector<std::pair<char, int>> keyed{{'a', 3}, {'b', 7}, {'c', 7}};
    // Of equal maxima the first wins: b and c both have 7.
    EXPECT_EQ(Utils::GetMax(keyed, &std::pair<char, int>::second).first, 'b');
    EXPECT_EQ(Utils::NameFormat("IVeryRealChipPhysic", "I", "ChipPhysic", true), "Very Real");
    EXPECT_EQ(Utils::FormatText("{1}:{0}", {"a", "b"}), "b:a");
}

using KitWaits = WorldTest;

TEST_F(KitWaits, OneFalseAnswerRestartsTheCount) {
    bool holds = true;
    const auto wait = world.StartRoutine(WaitWithDelay([&] { return holds; }, 0.2f));
    // The condition holds for 0.3 seconds in all, but in two halves of 0.15, neither of which
    // reaches 0.2. The last 0.1 brings the second stretch to 0.25.
    RunSeconds(0.15f);
    holds = false;
    RunFrames();
    holds = true;
    RunSeconds(0.15f);
    EXPECT_FALSE(wait.IsDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(KitWaits, TheGateFollowsTheWallClockThroughAPause) {
    engine::Time::SetScale(0);
    DelayedAccess gate(0.05f);
    EXPECT_TRUE(gate.GetAccess());
    RunFrames(2);
    EXPECT_FALSE(gate.GetAccess());
    RunFrames(2);
    // The refusal two frames ago did not start the delay over, or two more frames would again be
    // too few.
    EXPECT_TRUE(gate.GetAccess());
}

}  // namespace
}  // namespace Morvik::GameCore
