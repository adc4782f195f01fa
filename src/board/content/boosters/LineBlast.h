#pragma once

#include <vector>

#include "board/Kit.h"
#include "board/field/HitContext.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Waves of hits that run outwards from a cell, over any holes, to the edge of the active area.
class LineBlast {
public:
    /// How each wave shakes the chips round it.
    struct Push {
        float Radius;
        float Force;
    };

    /// A flag for each direction ("top", "bottomLeft"), and `offset`: how far the lines reach to either side.
    void Describe(Fields& fields);

    /// Clockwise from the top.
    const std::vector<Side>& Sides() const { return _sides; }

    /// The slots that the waves will reach, the centre aside.
    std::vector<Slot*> Reach(int2 center) const;
    /// Hits the centre and the first wave at once, then a wave at a time. Each cell is hit once.
    Routine Run(int2 center, int firstDistance, Push push, HitContextPtr context) const;

private:
    struct Front {
        int2 Cell;
        Side Direction;
    };

    /// Where the lines that are still inside the active area stand at that distance.
    std::vector<Front> FrontsAt(int2 center, int distance) const;
    std::vector<int2> CellsOf(Front front) const;

    std::vector<Side> _sides;
    int _offset = 0;
};

}  // namespace pawlora
