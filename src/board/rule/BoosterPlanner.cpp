/*
 * Decides for each solution which slot its bomb takes, which bomb that is, and which contents go
 * with it. The slot comes first, since the shapes are cut around it: a just swapped slot is
 * preferred, then a crossing, the middle or a random one. The first combination in the list that
 * fits then wins, so the order of the list is a priority. Its shape drops contents that lie off
 * its lines or adds neighbours of the same colour at its ends, and may do both.
 */
#include "board/rule/BoosterPlanner.h"

#include "board/content/Capabilities.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"

namespace pawlora {
namespace {

using Contents = std::vector<ISlotContent*>;

// The content must lie in a slot; unlike SlotOf, this does not accept null.
int2 PlaceOf(const ISlotContent* content) {
    return content->slot->position;
}

bool IsPlainChip(const ISlotContent* content) {
    return content->AsChip() && !dynamic_cast<const IBomb*>(content);
}

bool IsAnyContent(const ISlotContent*) {
    return true;
}

template <class Predicate>
Contents Where(const Contents& contents, Predicate predicate) {
    Contents kept;
    std::ranges::copy_if(contents, std::back_inserter(kept), predicate);
    return kept;
}

void Append(Contents& contents, const Contents& more) {
    contents.insert(contents.end(), more.begin(), more.end());
}

/// How far out a content lies towards a straight side.
int Reach(const ISlotContent* content, Side side) {
    // Towards Left x counts negatively, so a cell at x 2 reaches -2 and lies further out than one
    // at x 5, which reaches -5.
    return PlaceOf(content).x * X(side) + PlaceOf(content).y * Y(side);
}

// Ties are all kept: towards Top, a flat upper row of three gives three contents. An empty list
// stays empty.
Contents Outermost(const Contents& contents, Side side) {
    int furthest = std::numeric_limits<int>::min();
    for (const ISlotContent* content : contents) furthest = std::max(furthest, Reach(content, side));
    return Where(contents, [&](const ISlotContent* content) { return Reach(content, side) == furthest; });
}

/// The neighbours on that side that have the same colour.
Contents GetConsumeSlots(const Contents& contents, Side side) {
    Contents consumed;
    for (const ISlotContent* content : contents) {
        // Looks one cell out and no further; there may be no slot there, or an empty one.
        const Slot* next = content->slot->Near(side);
        if (next && next->GetCurrentContent() && next->color() == content->slot->color())
            consumed.push_back(next->GetCurrentContent());
    }
    return consumed;
}

Contents ConsumeEnds(const Contents& contents, Side first) {
    Contents consumed;
    for (const Side side : {first, MirrorSide(first)})
        Append(consumed, GetConsumeSlots(Outermost(contents, side), side));
    return consumed;
}

Contents ConsumeHorizontal(const Contents& contents) {
    return ConsumeEnds(contents, Side::Left);
}

Contents ConsumeVertical(const Contents& contents) {
    return ConsumeEnds(contents, Side::Bottom);
}

// Lengthens the arms of a cross, a T or an L by one cell. In a T with its bar on top, Top has
// three outermost contents and Bottom one, so the shape is not symmetric and just the single tips
// at Bottom, Left and Right are extended. In a symmetric shape a tip counts when an outermost
// content of the opposite side lies in the same line.
Contents ConsumeCross(const Contents& contents) {
    using enum Side;
    const auto isBalanced = [&](Side side) {
        return Outermost(contents, side).size() == Outermost(contents, MirrorSide(side)).size();
    };
    const bool symmetric = isBalanced(Top) && isBalanced(Left);
    Contents consumed;
    for (const Side side : {Top, Bottom, Right, Left}) {
        const Contents tips = Outermost(contents, side);
        const Contents opposite = Outermost(contents, MirrorSide(side));
        // A quarter turn, so that the reach compares columns for Top and Bottom, and rows for Left
        // and Right.
        const Side across = RotateSide(side, 2);
        const auto endsAnArm = [&](const ISlotContent* tip) {
            if (!symmetric) return tips.size() == 1;
            return std::ranges::any_of(
                opposite, [&](const ISlotContent* other) { return Reach(other, across) == Reach(tip, across); });
        };
        Append(consumed, GetConsumeSlots(Where(tips, endsAnArm), side));
    }
    return consumed;
}

Contents ConsumeSquare(const Contents& contents, const Slot& bombSlot) {
    Contents run;
    for (const Side side : allSides) {
        ISlotContent* content = bombSlot[side] ? bombSlot[side]->GetCurrentContent() : nullptr;
        if (std::ranges::count(contents, content) == 0) {
            run.clear();
            continue;
        }
        run.push_back(content);
        // Right, TopRight and Top, for instance, make a two by two square with the bomb's own
        // cell, which is added last.
        if (run.size() == 3) {
            run.push_back(bombSlot.GetCurrentContent());
            break;
        }
    }
    Contents consumed = ConsumeVertical(run);
    Append(consumed, ConsumeHorizontal(run));
    return consumed;
}

/// Leaves the solution with what the shape hits: strays stay on the board, and chips next to its ends go with it.
void CutToShape(Solution& solution, const Combination& shape) {
    using Type = Combination::Type;
    const int2 center = solution.bombSlot->position;
    const auto inRow = [center](const ISlotContent* content) { return PlaceOf(content).y == center.y; };
    const auto inColumn = [center](const ISlotContent* content) { return PlaceOf(content).x == center.x; };
    Contents& contents = solution.contents;
    switch (shape.type) {
        case Type::Horizontal: contents = Where(contents, inRow); break;
        case Type::Vertical: contents = Where(contents, inColumn); break;
        case Type::Cross:
            contents =
                Where(contents, [&](const ISlotContent* content) { return inRow(content) || inColumn(content); });
            Append(contents, ConsumeCross(contents));
            break;
        case Type::Square: Append(contents, ConsumeSquare(contents, *solution.bombSlot)); break;
        case Type::Lined:
            // A row that is long enough goes before a column: with minCount 4, a row of 4 is kept
            // even beside a column of 5.
            if (solution.horizontal() && solution.horizontalSize >= shape.minCount) {
                contents = Where(contents, inRow);
                Append(contents, ConsumeHorizontal(contents));
            } else {
                contents = Where(contents, inColumn);
                Append(contents, ConsumeVertical(contents));
            }
            break;
        case Type::Any: break;
    }
}

Slot* SlotOf(const ISlotContent* content) {
    return content ? content->slot.Get() : nullptr;
}

}  // namespace

void Combination::Describe(Fields& fields) {
    fields("type", type);
    fields("minCount", minCount);
    fields("bomb", bomb);
}

bool Combination::Fits(const Solution& solution) const {
    // Applies to every type, and for Cross, Square and Any it is the sole use of minCount.
    if (solution.count < minCount) return false;
    switch (type) {
        case Type::Horizontal: return solution.horizontalSize >= minCount;
        case Type::Vertical: return solution.verticalSize >= minCount;
        case Type::Cross: return solution.horizontal() && solution.vertical();
        case Type::Square: return solution.square;
        // Three in a line is the least, even when minCount is 2.
        case Type::Lined: return std::max(solution.horizontalSize, solution.verticalSize) >= std::max(minCount, 3);
        default: return true;
    }
}

void BoosterPlanner::CheckSolutionsForCombinations(std::vector<Solution>& solutions) {
    for (Solution& solution : solutions) {
        solution.bombSlot = GetCenteredSlot(solution, IsPlainChip);
        // Without a slot for a plain chip the solution gets no bomb and keeps its contents uncut,
        // but a slot is still sought among contents of any kind.
        if (!solution.bombSlot) {
            solution.bombSlot = GetCenteredSlot(solution, IsAnyContent);
            continue;
        }
        const auto shape =
            std::ranges::find_if(combinations, [&](const Combination& each) { return each.Fits(solution); });
        if (shape == combinations.end()) continue;
        CutToShape(solution, *shape);
        // Once used, a swapped slot is no longer preferred for the solutions that follow.
        std::erase(lastSwaped, solution.bombSlot);
        solution.bomb = shape->bomb.Get();
    }
}

Slot* BoosterPlanner::GetCenteredSlot(const Solution& solution, Condition passes) const {
    for (const ISlotContent* content : solution.contents) {
        // A swapped slot is taken even if it has a block, as this comes before the blocked ones
        // are left out.
        if (passes(content) && std::ranges::count(lastSwaped, SlotOf(content)) > 0) return SlotOf(content);
    }
    const Contents candidates =
        Where(solution.contents, [](const ISlotContent* content) { return !content->slot->block(); });
    const Contents passing = Where(candidates, passes);
    if (solution.square) {
        // A square must have contents, for the first of them is read unchecked.
        if (passes(solution.contents.front())) return SlotOf(solution.contents.front());
        // With no candidates the draw gives null, and so does SlotOf.
        return SlotOf(Utils::GetRandom(passing.empty() ? candidates : passing));
    }
    if (passing.empty()) return nullptr;
    if (solution.horizontal() && solution.vertical() && passing == candidates) {
        // The crossing shares a row or column with all the others. Of (0, 0), (1, 0), (2, 0), (0,
        // 1) and (0, 2), just (0, 0) does; (1, 0) fails against (0, 1).
        for (const ISlotContent* crossing : candidates) {
            const auto isInLine = [place = PlaceOf(crossing)](const ISlotContent* other) {
                return PlaceOf(other).x == place.x || PlaceOf(other).y == place.y;
            };
            if (std::ranges::all_of(candidates, isInLine)) return SlotOf(crossing);
        }
    }
    // Middle by place in the list, not on the board: the third of four or five. There is at least
    // one candidate, since some passed.
    const ISlotContent* middle = candidates[candidates.size() / 2];
    return SlotOf(passes(middle) ? middle : Utils::GetRandom(passing));
}

}  // namespace pawlora
