/*
 * Sends taps, swipes and raw pointer events to a drawn board and checks which of them cost a move,
 * select a slot or set off a booster. A test draws its grid with Play, sends input through Swap,
 * Tap, SwipeInFrames or the Controls queue, and then reads the grid and the session. Posted events
 * are taken in when the board steps, so their split into frames matters. Grids are written from
 * the top row down: y = 0 is the last row, and x counts from the left.
 */
#include "board/BoardTest.h"
#include "board/ControlAssistant.h"
#include "contracts/GameplaySignals.h"

namespace pawlora {
namespace {

using BoardInput = BoardTest;

TEST_F(BoardInput, ASwapWithoutAMatchComesBackAndCostsNothing) {
    // The swap fails for a different reason in each grid: no match, a chip under a block, an empty
    // neighbour, and a wall, which the bar puts on the left of its slot, between r and g.
    for (const char* grid : {"r g b", "r gL1 b", "r _ b", "r g| b"}) {
        Play(grid);
        const std::string before = Grid();
        Swap({0, 0}, {1, 0});
        EXPECT_EQ(Grid(), before);
        EXPECT_EQ(At(0, 0).chip()->GetNode().LocalPosition(), Vec2(0));
        EXPECT_EQ(Session().GetMovesCount(), 20);
    }
}

TEST_F(BoardInput, ASwipeGoesToTheNearestSideOnceItIsLongEnough) {
    // From the r at (0, 0), a swap to the right lines up three r and costs a move, while a swap
    // upwards matches nothing and leaves 20. So {50, 40} counts as right, the tie {50, 50} also as
    // right, {40, 50} as up, and {30, 0} is too short.
    const std::pair<Vec2, int> cases[] = {{{30, 0}, 20}, {{50, 40}, 19}, {{50, 50}, 19}, {{40, 50}, 20}};
    for (const auto& [swipe, movesLeft] : cases) {
        Play("b y b y / r g r r");
        const Vec2 start = CellCenter({0, 0});
        for (const auto& [phase, point] : {std::pair(PointerPhase::Down, start),
                                           {PointerPhase::Move, start + swipe},
                                           {PointerPhase::Up, start + swipe}}) {
            board.Platform().Controls.Post(PointerEvent{phase, 0, point});
            board.Step();
        }
        board.Settle();
        EXPECT_EQ(Session().GetMovesCount(), movesLeft) << swipe.x << " " << swipe.y;
    }
}

/// A mouse's swipe: the press, six moves of a sixth of the way and the release. A frame that runs long, as on a busy
/// machine, holds several of them; each entry of `frames` is how many the next frame holds.
void SwipeInFrames(BareBoard& board, int2 from, int2 to, const std::vector<int>& frames) {
    const Vec2 start = CellCenter(from);
    const Vec2 end = CellCenter(to);
    std::vector<PointerEvent> events{{PointerPhase::Down, 0, start}};
    for (int move = 1; move <= 6; ++move) events.push_back({PointerPhase::Move, 0, Lerp(start, end, move / 6.0f)});
    events.push_back({PointerPhase::Up, 0, end});
    auto next = events.begin();
    // The counts must not add up to more than the eight events, since nothing stops the iterator
    // at the end.
    for (const int count : frames) {
        for (int i = 0; i < count; ++i) board.Platform().Controls.Post(*next++);
        board.Step();
    }
}

TEST_F(BoardInput, ASwipeCountsHoweverItsEventsFallIntoFrames) {
    const std::vector<int> cases[] = {{1, 1, 1, 1, 1, 1, 2}, {8}, {1, 7}, {6, 2}, {1, 1, 6}};
    for (const std::vector<int>& frames : cases) {
        Play("g r g / y H y");
        SwipeInFrames(board, {1, 0}, {1, 1}, frames);
        board.Settle();
        EXPECT_EQ(Session().GetMovesCount(), 19) << testing::PrintToString(frames);
        EXPECT_EQ(Session().Boosters().Get("CrossBomb"), 1) << testing::PrintToString(frames);
    }
}

TEST_F(BoardInput, TapsSwapNeighboursAndOtherwiseMoveTheSelection) {
    Play("b y b y / r g r r");
    // (1, 1) and (0, 0) touch only at a corner, so the second tap moves the selection. The third
    // tap is on a neighbour and swaps r with g, which lines up three r.
    board.Tap({1, 1});
    board.Tap({0, 0});
    EXPECT_FALSE(At(1, 1).IsSelected());
    EXPECT_TRUE(At(0, 0).IsSelected());
    board.Tap({1, 0});
    board.Settle();
    EXPECT_EQ(Grid(), "b _ _ _ / g y b y");
}

TEST_F(BoardInput, ABoosterGoesOffOnASecondTapWithinThreeSeconds) {
    Play("r H g");
    board.Tap({1, 0});
    // The selection has lapsed after 3.1 seconds, so the next tap merely selects again. The tap 2
    // seconds later still finds H selected and sets it off.
    Wait(3.1f);
    EXPECT_FALSE(At(1, 0).IsSelected());
    board.Tap({1, 0});
    Wait(2);
    EXPECT_EQ(Grid(), "r H g");
    board.Tap({1, 0});
    board.Settle();
    EXPECT_EQ(Grid(), "_ _ _");
    EXPECT_EQ(Session().GetMovesCount(), 19);
    EXPECT_EQ(Session().Boosters().Get("CrossBomb"), 1);
}

TEST_F(BoardInput, ASwappedBoosterGoesOffWhereItLands) {
    Play("r H g / y b y");
    Swap({1, 1}, {1, 0});
    EXPECT_EQ(Grid(), "_ _ _ / r b g");
}

TEST_F(BoardInput, AHintedChipThatOutlivesItsSwapIsDrawnAmongTheOthersAgain) {
    Play("g r g / y g y");
    const Ref<IChip> hinted = At(1, 1).chip();
    hinted->Hint(int2::down);
    Swap({1, 1}, {1, 0});
    ASSERT_EQ(Grid(), "_ _ _ / y r y");
    EXPECT_EQ(hinted->GetNode().EffectiveSorting().Order, At(0, 0).chip()->GetNode().EffectiveSorting().Order);
}

TEST_F(BoardInput, EveryPairOfBoostersMixesForOneMove) {
    constexpr std::string_view boosters = "HVBRN";
    for (const char first : boosters) {
        for (const char second : boosters) {
            Play(fmt::format("{} {}", first, second));
            EXPECT_TRUE(Rule().FindMix(At(0, 0).chip(), At(1, 0).chip())) << first << second;
        }
    }
    // The mix clears the row and the column that cross at (4, 1), where the dragged H lands. The g
    // at (3, 2) is outside both and falls one slot.
    Play("- - - g y / - - b H H / - - - y g");
    Swap({3, 1}, {4, 1});
    EXPECT_EQ(Grid(), "- - - _ _ / - - _ g _ / - - - y _");
    EXPECT_EQ(Session().GetMovesCount(), 19);
}

TEST_F(BoardInput, ASwapMayBeginWhileTheBoardStillResolves) {
    Play("y - - - - - - - - / b - - - - - - - - / r r g r - b b y b");
    // Stepping stops as soon as the rule leaves Wait, so the second swap is made while the first
    // match resolves. Two matches of three give 600 points for two moves.
    board.Swipe({3, 0}, {2, 0});
    while (Rule().GetMode() == PlayingMode::Wait) board.Step();
    Swap({8, 0}, {7, 0});
    EXPECT_EQ(Session().GetScore(), 600);
    EXPECT_EQ(Session().GetMovesCount(), 18);
}

TEST_F(BoardInput, APressRightAfterAPauseIsNotSeen) {
    Play("r r g r");
    Time::SetScale(0);
    Wait(0.5f);
    Time::SetScale(1);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Session().GetMovesCount(), 20);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Session().GetMovesCount(), 19);
}

TEST_F(BoardInput, InClickModePressesPickSlotsAndSwapNothing) {
    Play("r r g r");
    ControlAssistantEvents control;
    std::vector<int> picked;
    control.ChangeControlModeToClick();
    control.AddClickOnBoardAction(listener, [&](Slot* slot) { picked.push_back(slot ? slot->x() : -1); });
    control.AddClickElseWhere(listener, [&] { picked.push_back(-2); });
    // The swipe reports the slot where it began, x = 3. A slot activated without input reports
    // null, noted as -1, and the press at a height of 900 misses the board, noted as -2.
    Swap({3, 0}, {2, 0});
    At(0, 0).ActivateWithoutInput();
    board.Tap({0, 0});
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        board.Platform().Controls.Post(PointerEvent{phase, 0, {0, 900}});
        board.Step();
    }
    EXPECT_THAT(picked, testing::ElementsAre(3, -1, -2)) << "a slot, the board behind a dimmed slot, and off the board";
    EXPECT_EQ(Grid(), "r r g r");

    picked.clear();
    SwipeInFrames(board, {1, 0}, {2, 0}, {8});
    EXPECT_THAT(picked, testing::ElementsAre(1)) << "where the finger came down, though it moved in the same frame";
}

TEST_F(BoardInput, AnIdlePlayerIsShownAMoveUnlessAPowerUpIsAimed) {
    PlayAlone("r r g r");
    Session().settings.AllowShowHint = false;
    // When allowed, the hint comes between 9 and 10.1 seconds after the signal, so after 11
    // seconds it is the setting that holds it back.
    Wait(11);
    EXPECT_FALSE(Session().settings.showHints);
    EXPECT_TRUE(Rule().IsThereAnyMoves());

    Session().settings.AllowShowHint = true;
    Service<SignalBus>().Fire<GameplayBoardShowHintSignal>();
    Wait(9);
    EXPECT_FALSE(At(3, 0).chip()->IsHint());
    Wait(1.1f);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(x, 0).chip()->IsHint(), x != 2) << x;
}

}  // namespace
}  // namespace pawlora
