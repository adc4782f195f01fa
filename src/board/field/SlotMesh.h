#pragma once

#include <string>
#include <vector>

#include "board/Kit.h"
#include "contracts/Engine.h"

namespace pawlora {

/// How a framed surface looks, as its template sets it. Lengths are in cells; the images are rectangles of the frame's
/// atlas, from (0, 0) at its bottom left to (1, 1).
struct SlotFrame {
    void Describe(Fields& fields);

    /// The thickness of the border on a straight side; 0 leaves that side without one.
    float BorderSize(Side side) const;
    /// How far the fill steps back from an outline edge that faces this side.
    float Offset(Side side) const;
    /// The image of a straight border piece on that side.
    const Rect& BorderRect(Side side) const;
    /// The images of the convex and the concave corner on a slanted side.
    const Rect& OuterCornerRect(Side side) const;
    const Rect& InnerCornerRect(Side side) const;

    float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
    Rect oTL, oTR, oBL, oBR;
    Rect iTL, iTR, iBL, iBR;
    Rect BL, BR, BB, BT;
};

/// A surface as one mesh with two texture channels. The first runs one unit a cell across the whole surface; the second
/// is a corner of a frame image, or `FillMark` on the fill.
struct SlotMesh {
    static constexpr Vec2 FillMark{-1, 0};

    void Clear();
    /// Builds the surface of the cells, one `slotOffset` wide each. Throws when a cell is listed twice.
    void Build(const std::vector<int2>& slots, const SlotFrame& frame, float slotOffset);

    std::string name;
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uv1;
    std::vector<Vec2> uv2;
};

}  // namespace pawlora
