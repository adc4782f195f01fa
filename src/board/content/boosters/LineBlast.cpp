/*
 * Works out which cells a set of firing directions covers and hits them in waves, one step further
 * out each time. Describe fills the directions and the side offset; Reach and Run then walk the
 * same fronts through FrontsAt and CellsOf. Reach collects the slots in one go, while Run is a
 * coroutine that pauses between waves.
 */
#include "board/content/boosters/LineBlast.h"

#include <set>

#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static constexpr Seconds WavePause = 0.06f;

void LineBlast::Describe(Fields& fields) {
    using enum Side;
    static constexpr std::pair<std::string_view, Side> flags[]{
        {"top", Top},       {"topRight", TopRight},     {"right", Right}, {"bottomRight", BottomRight},
        {"bottom", Bottom}, {"bottomLeft", BottomLeft}, {"left", Left},   {"topLeft", TopLeft}};
    // The table's order becomes the order of _sides, which Sides() promises to be clockwise.
    for (const auto& [name, side] : flags) {
        bool fires = false;
        fields(name, fires);
        if (fires) _sides.push_back(side);
    }
    fields("offset", _offset);
}

std::vector<Slot*> LineBlast::Reach(int2 center) const {
    std::vector<Slot*> slots;
    for (int distance = 1;; ++distance) {
        const std::vector<Front> fronts = FrontsAt(center, distance);
        if (fronts.empty()) return slots;
        for (Front front : fronts) {
            for (int2 cell : CellsOf(front)) {
                Slot* slot = Slot::HasSlot(cell);
                // Neighbouring directions can share cells once there is an offset: with offset 1,
                // the top and right fronts at distance 1 both cover the top right cell. The search
                // keeps such a slot from being listed twice.
                if (slot && std::ranges::find(slots, slot) == slots.end()) slots.push_back(slot);
            }
        }
    }
}

// The arguments are taken by value because the coroutine outlives the call. The blast itself is
// not copied, so its owner must stay alive until the routine ends.
Routine LineBlast::Run(int2 center, int firstDistance, Push push, HitContextPtr context) const {
    std::set<int2> alreadyHit;
    const auto hit = [&](int2 cell) {
        // Looked up at the moment of the hit, so a cell without an active slot is skipped and is
        // not marked as hit.
        Slot* slot = Slot::allActive().Find(cell);
        if (slot && alreadyHit.insert(cell).second) slot->HitAndScoreWithHighlight(context);
    };

    hit(center);
    for (int distance = firstDistance;; ++distance) {
        const std::vector<Front> fronts = FrontsAt(center, distance);
        if (fronts.empty()) break;
        for (Front front : fronts) {
            if (const Slot* slot = Slot::allActive().Find(front.Cell))
                IChip::Explode(slot->GetNode().Position(), push.Radius, push.Force);
            std::ranges::for_each(CellsOf(front), hit);
        }
        co_yield WavePause;
    }
}

std::vector<LineBlast::Front> LineBlast::FrontsAt(int2 center, int distance) const {
    std::vector<Front> fronts;
    for (Side side : allSides) {
        const int2 cell = center + ToInt2(side) * distance;
        const bool fires = std::ranges::find(_sides, side) != _sides.end();
        // Each line stops on its own at the area's edge. If the area spans columns 0 to 8 and the
        // centre is in column 2, a left and right blast has two fronts up to distance 2, one up to
        // distance 6 and none at 7, which ends the callers' loops.
        if (fires && SessionInfo::current()->activeArea.IsItInclude(cell)) fronts.push_back({cell, side});
    }
    return fronts;
}

std::vector<int2> LineBlast::CellsOf(Front front) const {
    const int2 across = ToInt2(RotateSide(front.Direction, 2));
    std::vector<int2> cells{front.Cell};
    // An offset of 2 gives five cells: the front and two on either side of it. With 0 the front
    // stands alone.
    for (int i = 1; i <= _offset; ++i) cells.insert(cells.end(), {front.Cell - across * i, front.Cell + across * i});
    return cells;
}

}  // namespace pawlora
