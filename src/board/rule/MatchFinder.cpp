/*
 * Finds the matches on the board and the swaps that would make one. MatchAnaliz does the work for
 * a single centre: it measures the runs and squares of the centre's colour and collects their
 * contents. FindSolutions asks it about each active slot, while FindMoves exchanges two
 * neighbouring chips in the model, asks about both ends and puts the chips back. The grid of
 * active slots is filled once, in the constructor, but the contents are read anew on each query,
 * so a finder must not outlive a change in which slots are active.
 */
#include "board/rule/MatchFinder.h"

#include "board/content/Capabilities.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {
namespace {

// The test for the centre of a match, which must be a chip. The wider test below lets other
// coloured contents join in as neighbours.
bool IsInteractableChip(const ISlotContent* content) {
    return content && content->AsChip() && !content->destroying;
}

bool IsInteractableContent(const ISlotContent* content) {
    return content && !content->destroying && !(content->AsChip() && content->AsChip()->isFalling);
}

bool HasLooseChip(const Slot& slot, bool mustBeMovable) {
    return slot.chip() && !slot.block() && (!mustBeMovable || slot.chip()->CanBeMoved());
}

bool HaveOneColor(const IChip& a, const IChip& b) {
    return a.colored() && b.colored() && a.colored()->color == b.colored()->color;
}

}  // namespace

MatchFinder::MatchFinder(bool squares)
    : _squares(squares), _area(SessionInfo::current()->design->area()), _grid(_area.width() * _area.height()) {
    for (Slot* slot : Slot::allActive()) {
        // Cells are stored row by row: in an area 9 wide, (2, 3) is entry 29. Cells without an
        // active slot stay null, which ends a run just as the edge does.
        if (_area.IsItInclude(slot->position)) _grid[slot->x() + slot->y() * _area.width()] = slot;
    }
}

Slot* MatchFinder::GetActiveSlotByKey(int2 position) const {
    return _area.IsItInclude(position) ? _grid[position.x + position.y * _area.width()] : nullptr;
}

ISlotContent* MatchFinder::MatchingContent(int2 position, ItemColor color) const {
    const Slot* slot = GetActiveSlotByKey(position);
    ISlotContent* content = slot ? slot->GetCurrentContent() : nullptr;
    return IsInteractableContent(content) && content->colored() && IsMatchWith(content->colored()->color, color)
               ? content
               : nullptr;
}

int MatchFinder::RunLength(int2 center, Side side, ItemColor color) const {
    const int2 step = ToInt2(side);
    // The centre is not counted. With matching cells at distances 1 and 2 but not at 3, the length
    // is 2.
    int length = 0;
    while (MatchingContent(center + step * (length + 1), color)) ++length;
    return length;
}

bool MatchFinder::IsSquare(int2 center, Side side, ItemColor color) const {
    // Three successive turns of the side give the other cells of a 2x2 block: a straight
    // neighbour, the diagonal one, and the next straight one.
    return MatchingContent(center + side, color) && MatchingContent(center + RotateSide(side, 1), color) &&
           MatchingContent(center + RotateSide(side, 2), color);
}

std::optional<Solution> MatchFinder::MatchAnaliz(Slot& slot) const {
    using enum Side;
    ISlotContent* middle = slot.GetCurrentContent();
    if (!IsInteractableChip(middle) || !middle->colored()) return std::nullopt;
    if (IsUniversalColor(middle->colored()->color)) return AnalyseUniversal(slot, middle->colored()->color);

    Solution solution{.center = slot.position, .color = middle->colored()->color};
    const auto run = [&](Side side) { return RunLength(solution.center, side, solution.color); };
    const auto isSquare = [&](Side side) { return _squares && IsSquare(solution.center, side, solution.color); };
    solution.horizontalSize = run(Left) + 1 + run(Right);
    solution.verticalSize = run(Bottom) + 1 + run(Top);
    // A block needs a matching neighbour on both axes, so the sizes rule out most centres before
    // the diagonal cells are read.
    solution.square =
        solution.horizontalSize > 1 && solution.verticalSize > 1 && std::ranges::any_of(straightSides, isSquare);
    if (!solution.horizontal() && !solution.vertical() && !solution.square) return std::nullopt;

    // `count` grows with each call, but a content is listed only once. A centre with two matching
    // cells to its right and a block on that side calls this 1 + 2 + 3 times: the count is 6, with
    // 5 contents.
    const auto add = [&](ISlotContent* content) {
        ++solution.count;
        if (std::ranges::count(solution.contents, content) == 0) solution.contents.push_back(content);
    };
    add(middle);
    for (const Side side : {Right, Left, Top, Bottom}) {
        // An axis too short for a line adds nothing, even if the other axis or a block makes the
        // match.
        if (!(X(side) != 0 ? solution.horizontal() : solution.vertical())) continue;
        for (int2 cell = slot.position + side; ISlotContent* content = MatchingContent(cell, solution.color);
             cell = cell + side)
            add(content);
    }
    for (const Side side : straightSides) {
        if (!isSquare(side)) continue;
        for (int turn = 0; turn < 3; ++turn)
            add(MatchingContent(slot.position + RotateSide(side, turn), solution.color));
    }
    solution.potential = static_cast<int>(solution.contents.size());
    return solution;
}

// The chip tries on the colour of each neighbour.
std::optional<Solution> MatchFinder::AnalyseUniversal(Slot& slot, ItemColor& color) const {
    std::optional<Solution> best;
    for (const Side side : straightSides) {
        // A physical colour is required because MatchAnaliz would send a universal one back here,
        // and the two would call each other without end.
        if (!slot[side] || !IsPhysicalColor(slot[side]->color())) continue;
        color = slot[side]->color();
        // `color` refers to the chip's own colour, so this call sees an ordinary chip. On a tie
        // the side tried first wins.
        if (auto solution = MatchAnaliz(slot); solution && (!best || solution->potential > best->potential))
            best = std::move(solution);
    }
    // Put back whether or not a match was found, or the search would leave the chip repainted. The
    // solution keeps the colour that was tried.
    color = ItemColor::Universal;
    return best;
}

std::vector<Solution> MatchFinder::FindSolutions() const {
    std::vector<Solution> solutions;
    for (Slot* slot : Slot::allActive()) {
        // One result per centre, so a plain line is reported once from each of its chips.
        if (auto solution = MatchAnaliz(*slot)) solutions.push_back(std::move(*solution));
    }
    return solutions;
}

std::vector<Move> MatchFinder::FindMoves(bool movableChipsOnly) const {
    std::vector<Move> moves;
    // A swap is the same from either end, so two directions are enough to try each pair once.
    for (const Side side : {Side::Right, Side::Top}) {
        for (Slot* slot : Slot::allActive()) {
            Slot* neighbour = slot->Near(side);
            if (!neighbour || !neighbour->isActiveSlot) continue;
            if (!HasLooseChip(*slot, movableChipsOnly) || !HasLooseChip(*neighbour, movableChipsOnly)) continue;
            // Swapping equal colours leaves the pattern as it was.
            if (HaveOneColor(*slot->chip(), *neighbour->chip())) continue;
            if (auto move = TryMove(*slot, *neighbour)) moves.push_back(std::move(*move));
        }
    }
    return moves;
}

std::optional<Move> MatchFinder::TryMove(Slot& from, Slot& to) const {
    Move move{.from = from.position, .to = to.position};
    Slot::ExchangeChipsInModel(from, to);
    for (Slot* end : {&from, &to}) {
        auto solution = MatchAnaliz(*end);
        if (!solution) continue;
        move.potencial += solution->potential;
        // `potencial` adds up both ends, while `solution` keeps the larger. On a tie the `to` end
        // wins: 3 and 3 give 6 and the solution at `to`.
        if (solution->potential >= move.solution.potential) move.solution = std::move(*solution);
    }
    // Must run before either return, since the trial swap was made on the real board.
    Slot::ExchangeChipsInModel(from, to);
    if (move.potencial == 0) return std::nullopt;
    return move;
}

}  // namespace pawlora
