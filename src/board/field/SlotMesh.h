#pragma once

#include <vector>

#include "board/Kit.h"
#include "engine/core/Geometry.h"

/// The shape of a framed set of cells, measured in cells.
namespace pawlora::SlotMesh {

/// One length for each straight side.
struct SideLengths {
    float Right = 0;
    float Top = 0;
    float Left = 0;
    float Bottom = 0;

    float operator[](Side side) const;
};

struct Frame {
    /// How far the fill steps back from the outline.
    SideLengths Offset;
    /// The thickness of the border; 0 leaves that side without one.
    SideLengths Size;
};

enum class PieceKind { Fill, Border, OuterCorner, InnerCorner };

struct Piece {
    PieceKind Kind;
    /// The side of the cell that a border or a corner lies on.
    Side On;
    int2 Cell;
    /// Bottom left, bottom right, top right, top left.
    std::array<engine::Vec2, 4> Corners;
};

/// The pieces in drawing order: row by row from the top. Throws when a cell is listed twice.
std::vector<Piece> Build(const std::vector<int2>& cells, const Frame& frame);

}  // namespace pawlora::SlotMesh
