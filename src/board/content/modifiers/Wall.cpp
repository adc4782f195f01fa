#include "board/content/modifiers/Wall.h"

#include "board/content/drawing/BorderRenderer.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<Wall> registerWall{"Wall"};

namespace {

/// Whether the way from a cell to its diagonal neighbour round the corner of `first` leads through a wall.
bool IsRouteWalled(int2 from, Side first, Side second, const LevelExtensionInfo& record) {
    return Wall::IsWall(from, first, record) || Wall::IsWall(from + first, second, record);
}

/// A chip may slide round the end of a wall, but not through it, nor between its end and a hole.
bool IsDiagonalWalled(int2 from, Side diagonal, const LevelExtensionInfo& record) {
    const Side across = Horizontal(diagonal);
    const Side along = Vertical(diagonal);
    const bool acrossFirst = IsRouteWalled(from, across, along, record);
    const bool alongFirst = IsRouteWalled(from, along, across, record);
    return (acrossFirst && (alongFirst || !Slot::HasSlot(from + along))) ||
           (alongFirst && !Slot::HasSlot(from + across));
}

}  // namespace

bool Wall::IsWall(int2 coord, Side side, const LevelExtensionInfo& record) {
    if (!IsStraight(side) || !Slot::HasSlot(coord) || !Slot::HasSlot(coord + side)) return false;
    const SlotExtension* owner = record.GetSlot(side == Side::Top || side == Side::Right ? coord + side : coord);
    return owner && (*owner)[Horizontal(side) == side ? vertKey : horizKey].Bool();
}

void Wall::Setup(LevelExtensionInfo& record) {
    std::vector<int2> vertical;
    std::vector<int2> horizontal;
    for (Slot* slot : Slot::all()) {
        const int2 cell = slot->position;
        for (Side side : allSides) {
            if (IsStraight(side) ? IsWall(cell, side, record) : IsDiagonalWalled(cell, side, record))
                slot->CutLink(side);
        }
        slot->CulculateFallingSlot();
        if (IsWall(cell, Side::Left, record)) vertical.push_back(cell);
        if (IsWall(cell, Side::Top, record)) horizontal.push_back(cell + Side::Top);
    }

    if (!Slot::all().empty()) GetNode().SetParent(*(*Slot::all().begin())->GetNode().Parent());
    GetNode().Get<BorderRenderer>()->Rebuild(std::move(vertical), std::move(horizontal));
}

}  // namespace pawlora
