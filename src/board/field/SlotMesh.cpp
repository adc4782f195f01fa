/*
 * Turns a list of grid cells into one mesh: a fill whose neighbouring cells share points, and
 * border and corner pieces laid round its outline. A short-lived `Builder` works in a fixed order:
 * it welds the cells' corners, finds where the surface ends, steps the fill back from those edges,
 * and only then lays the frame pieces, which read the moved points. Points, cells and borders
 * refer to each other by index, since the vectors grow along the way. The `SlotMesh` is written in
 * the last step, so a cell listed twice leaves it empty.
 */
#include "board/field/SlotMesh.h"

#include <map>
#include <optional>
#include <set>

namespace pawlora {
namespace {

// `position` is in the mesh's units, while `uv1` is the same place in cells. `Assemble` fills in
// `id` and `uv1`, once the points have stopped moving.
struct Point {
    Vec2 position{0};
    int id = 0;
    Vec2 uv1{0};
    Vec2 uv2{0};
};

/// A quad, drawn as the triangles (br, bl, tl) and (tl, tr, br). The corners are indices of points.
struct Face {
    // Faces are initialized by position, so the order of these fields has to match the lists in
    // `AddCells` and `AddPiece`.
    int sortID = 0;
    int bl = 0, br = 0, tl = 0, tr = 0;
};

struct Cell {
    int2 coord;
    Face face;
    /// The sides on which the surface goes on.
    std::vector<Side> near;
    int sortID = 0;

    bool Has(Side side) const { return std::ranges::find(near, side) != near.end(); }
    void Drop(Side side) { std::erase(near, side); }
};

struct Border {
    Side side = Side::Null;
    // Picks the convex or the concave image of a corner piece; nothing reads it for a straight
    // side.
    bool outer = false;
    /// The cell's, or none for the corner that bridges two cells which touch only there.
    std::optional<size_t> cell;
    int sortID = 0;
    /// The point that a corner piece sits on.
    int corner = 0;
};

/// The two points of a face's edge on a straight side.
std::pair<int, int> GetBorder(const Face& face, Side side) {
    switch (side) {
        case Side::Right: return {face.br, face.tr};
        // This pair runs from right to left, unlike the others, which run upwards or to the right,
        // so a caller that measures the edge has to take the absolute length.
        case Side::Top: return {face.tr, face.tl};
        case Side::Left: return {face.bl, face.tl};
        case Side::Bottom: return {face.bl, face.br};
        default: throw std::invalid_argument("The side is not straight");
    }
}

/// A face's corner point on a slanted side.
int GetPoint(const Face& face, Side side) {
    switch (side) {
        case Side::TopRight: return face.tr;
        case Side::TopLeft: return face.tl;
        case Side::BottomLeft: return face.bl;
        case Side::BottomRight: return face.br;
        default: throw std::invalid_argument("The side is straight");
    }
}

Vec2 Direction(Side side) {
    return Vec2(X(side), Y(side));
}

// Good for one `Build`, since nothing is reset afterwards. The frame is held by reference and has
// to outlive it.
class Builder {
public:
    Builder(const SlotFrame& frame, float slotOffset) : _frame(frame), _s(slotOffset) {}

    void Build(const std::vector<int2>& slots, SlotMesh& mesh) {
        AddCells(slots);
        const bool inset = std::ranges::any_of(straightSides, [&](Side side) { return _frame.Offset(side) > 0; });
        const bool flush = std::ranges::all_of(straightSides, [&](Side side) { return _frame.Offset(side) == 0; });
        // Has to come before `FindBorders`: once the diagonal link is dropped from both cells,
        // each gets a convex corner there.
        if (inset) SeparateCellsThatTouchAtACorner();
        FindBorders();
        if (flush) BridgeCellsThatTouchAtACorner();
        Inset();
        // Counted after the cells are separated, which adds fill points, and before the first
        // piece, so that `Assemble` can tell fill from frame by the index alone.
        _fillPoints = _points.size();
        for (const Side side : straightSides) AddBorderPieces(side);
        for (const Side side : slantedSides) AddCornerPieces(side);
        Assemble(mesh);
    }

private:
    // Gives one point to each grid corner, so cells side by side share it and an inset moves both
    // without opening a gap. The size before the push is the index at which the new point lands.
    int WeldedPoint(int2 grid) {
        const auto [at, added] = _welded.try_emplace(grid, static_cast<int>(_points.size()));
        if (added) _points.push_back({Vec2(grid.x, grid.y) * _s});
        return at->second;
    }

    int NewPoint(Vec2 position, Vec2 uv2) {
        _points.push_back({position, 0, Vec2(0), uv2});
        return static_cast<int>(_points.size()) - 1;
    }

    void AddCells(const std::vector<int2>& slots) {
        // Holds the whole list up front, so that a cell also knows the neighbours that come after
        // it.
        const std::set<int2> present(slots.begin(), slots.end());
        for (const int2 coord : slots) {
            if (!_cellAt.emplace(coord, _cells.size()).second)
                throw std::invalid_argument("The cell " + coord.ToString() + " is listed twice");
            // Faces are sorted by this number, so higher rows come first and a row runs from left
            // to right: (0, 3) gets -300, (2, 3) gets -298 and (0, 2) gets -200. Rows stay apart
            // as long as the x values differ by less than 100.
            Cell cell{coord, {}, {}, coord.x - 100 * coord.y};
            for (const Side side : allSides) {
                if (present.contains(coord + side)) cell.near.push_back(side);
            }
            cell.face = {cell.sortID, WeldedPoint(coord), WeldedPoint(coord + int2(1, 0)),
                         WeldedPoint(coord + int2(0, 1)), WeldedPoint(coord + int2(1, 1))};
            _cells.push_back(std::move(cell));
        }
    }

    static bool TouchesOnlyAtCorner(const Cell& cell, Side corner) {
        return cell.Has(corner) && !cell.Has(Horizontal(corner)) && !cell.Has(Vertical(corner));
    }

    Cell& Neighbour(const Cell& cell, Side side) { return _cells[_cellAt.at(cell.coord + side)]; }

    /// With the fills inset, cells that meet only at a corner would be pulled together there: each gets a corner of its
    /// own, and they are framed apart.
    void SeparateCellsThatTouchAtACorner() {
        for (Cell& cell : _cells) {
            // Looking upwards alone meets such a pair once, from its lower cell. That cell takes
            // the new point and the upper one keeps the welded point.
            for (const Side corner : {Side::TopRight, Side::TopLeft}) {
                if (!TouchesOnlyAtCorner(cell, corner)) continue;
                int& point = corner == Side::TopRight ? cell.face.tr : cell.face.tl;
                point = NewPoint(_points[point].position, Vec2(0));
                Neighbour(cell, corner).Drop(MirrorSide(corner));
                cell.Drop(corner);
            }
        }
    }

    void FindBorders() {
        for (size_t index = 0; index < _cells.size(); ++index) {
            const Cell& cell = _cells[index];
            for (const Side side : allSides) {
                if (cell.Has(side)) continue;
                // A corner piece is due where both straight neighbours are absent, or both present
                // with the diagonal one absent. With just one present, the outline runs straight
                // on. Of the cells (0, 0), (1, 0) and (0, 1), the first gets a concave corner at
                // its top right, while (1, 0) gets none at its bottom left, having a left
                // neighbour but none below.
                if (!IsStraight(side) && cell.Has(Horizontal(side)) != cell.Has(Vertical(side))) continue;
                const int corner = IsStraight(side) ? 0 : GetPoint(cell.face, side);
                _borders.push_back({side, !cell.Has(RotateSide(side, 1)), index, cell.sortID, corner});
            }
        }
    }

    /// With flush fills, the outline runs on through a corner where two cells meet: two concave corners close it there.
    void BridgeCellsThatTouchAtACorner() {
        for (const Cell& cell : _cells) {
            // The two pieces lie in the empty cells beside the meeting point. For the cells (0, 0)
            // and (1, 1), they start at the grid corner (1, 1), one reaching up and left, the
            // other down and right.
            if (TouchesOnlyAtCorner(cell, Side::TopRight)) {
                _borders.push_back({Side::TopLeft, false, std::nullopt, 0, cell.face.tr});
                _borders.push_back({Side::BottomRight, false, std::nullopt, 0, cell.face.tr});
            }
            if (TouchesOnlyAtCorner(cell, Side::TopLeft)) {
                _borders.push_back({Side::TopRight, false, std::nullopt, 0, cell.face.tl});
                _borders.push_back({Side::BottomLeft, false, std::nullopt, 0, cell.face.tl});
            }
        }
    }

    void Inset() {
        for (const Side side : straightSides) {
            // Borders in a row share points, and the set moves each of them once a side. A convex
            // corner still moves for both of its sides: with offsets of 0.1 and cells 10 wide, the
            // bottom left point of a lone cell goes from (0, 0) to (1, 1).
            std::set<int> moved;
            for (const Border& border : _borders) {
                if (border.side != side || !border.cell) continue;
                const auto [first, second] = GetBorder(_cells[*border.cell].face, side);
                moved.insert({first, second});
            }
            for (const int point : moved) _points[point].position -= Direction(side) * (_s * _frame.Offset(side));
        }
    }

    // A piece has four points of its own even where it touches others, because the second channel
    // differs between pieces at the same place.
    void AddPiece(int sortID, const Rect& area, const Rect& image) {
        const auto point = [&](float x, float y) { return NewPoint(area.PointAt({x, y}), image.PointAt({x, y})); };
        const int bl = point(0, 0);
        const int br = point(1, 0);
        const int tl = point(0, 1);
        const int tr = point(1, 1);
        _pieces.push_back({sortID, bl, br, tl, tr});
    }

    void AddBorderPieces(Side side) {
        const float thickness = _frame.BorderSize(side) * _s;
        if (thickness == 0) return;
        const Vec2 outward = Direction(side);
        // For the right side, `outward` is (1, 0) and this is (0, 1). It stays positive on the
        // left and bottom sides too, which the trimming of `Min` and `Max` below relies on.
        const Vec2 along = glm::abs(Vec2(outward.y, outward.x));
        for (const Border& border : _borders) {
            if (border.side != side || !border.cell) continue;
            const Cell& cell = _cells[*border.cell];
            const auto [first, second] = GetBorder(cell.face, side);
            const Vec2 from = _points[first].position;
            const Vec2 to = _points[second].position;
            // Half the thickness outwards puts the inner edge of the piece on the edge of the
            // fill.
            const Vec2 middle = (from + to) * 0.5f + outward * (thickness / 2);
            const float length = std::abs(glm::dot(to - from, along));
            Rect area = Rect::Around(middle, along * length + glm::abs(outward) * thickness);
            // Where the outline turns inward at an end, the concave corner piece takes that end.
            const Side lowEnd = outward.x != 0 ? Side::Bottom : Side::Left;
            const Side highEnd = MirrorSide(lowEnd);
            // The sides are crossed because the corner piece at this end takes its size from the
            // border of the opposite side. Take the top of (1, 0) with (0, 0) and (0, 1) present,
            // no offsets, cells 10 wide and a `sizeRight` of 0.2: the corner piece covers x from
            // 10 to 12, so the border runs from 12 to 20 rather than from 10.
            if (HasDiagonal(cell, side, lowEnd)) area.Min += along * (_frame.BorderSize(highEnd) * _s);
            if (HasDiagonal(cell, side, highEnd)) area.Max -= along * (_frame.BorderSize(lowEnd) * _s);
            AddPiece(cell.sortID, area, _frame.BorderRect(side));
        }
    }

    /// Whether the cell goes on diagonally past the end of its border on `side` that lies towards `end`.
    static bool HasDiagonal(const Cell& cell, Side side, Side end) {
        for (const Side corner : slantedSides) {
            if ((Horizontal(corner) == side || Vertical(corner) == side) &&
                (Horizontal(corner) == end || Vertical(corner) == end))
                return cell.Has(corner);
        }
        return false;
    }

    void AddCornerPieces(Side corner) {
        const Vec2 size(_frame.BorderSize(Horizontal(corner)), _frame.BorderSize(Vertical(corner)));
        // A corner needs a border on both of its sides, or its piece would have no area.
        if (size.x == 0 || size.y == 0) return;
        for (const Border& border : _borders) {
            if (border.side != corner) continue;
            const Vec2 point = _points[border.corner].position;
            // The piece starts at the point and reaches diagonally outwards. At (10, 10) on the
            // top right, with cells 10 wide, a `sizeRight` of 0.2 and a `sizeTop` of 0.1, it
            // covers (10, 10) to (12, 11).
            const Rect area = Rect::Around(point + Direction(corner) * size * (_s / 2), size * _s);
            AddPiece(border.sortID, area,
                     border.outer ? _frame.OuterCornerRect(corner) : _frame.InnerCornerRect(corner));
        }
    }

    void Assemble(SlotMesh& mesh) {
        for (size_t i = 0; i < _points.size(); ++i) {
            Point& point = _points[i];
            point.id = static_cast<int>(i);
            point.uv1 = point.position / _s;
            if (i < _fillPoints) point.uv2 = SlotMesh::FillMark;
            mesh.vertices.push_back(point.position);
            mesh.uv1.push_back(point.uv1);
            mesh.uv2.push_back(point.uv2);
        }
        std::vector<Face> faces;
        for (const Cell& cell : _cells) faces.push_back(cell.face);
        faces.insert(faces.end(), _pieces.begin(), _pieces.end());
        // Stable, so that among equal numbers the fill, which was added first, stays ahead of its
        // frame pieces.
        std::ranges::stable_sort(faces, {}, &Face::sortID);
        for (const Face& face : faces)
            mesh.triangles.insert(mesh.triangles.end(), {face.br, face.bl, face.tl, face.tl, face.tr, face.br});
    }

    const SlotFrame& _frame;
    const float _s;
    std::vector<Point> _points;
    std::map<int2, int> _welded;
    std::vector<Cell> _cells;
    std::map<int2, size_t> _cellAt;
    std::vector<Border> _borders;
    std::vector<Face> _pieces;
    /// The points before this one are the fill's.
    size_t _fillPoints = 0;
};

}  // namespace

void SlotFrame::Describe(Fields& fields) {
    fields("offsetLeft", offsetLeft);
    fields("offsetRight", offsetRight);
    fields("offsetTop", offsetTop);
    fields("offsetBottom", offsetBottom);
    fields("sizeLeft", sizeLeft);
    fields("sizeRight", sizeRight);
    fields("sizeTop", sizeTop);
    fields("sizeBottom", sizeBottom);
    fields("oTL", oTL);
    fields("oTR", oTR);
    fields("oBL", oBL);
    fields("oBR", oBR);
    fields("iTL", iTL);
    fields("iTR", iTR);
    fields("iBL", iBL);
    fields("iBR", iBR);
    fields("BL", BL);
    fields("BR", BR);
    fields("BB", BB);
    fields("BT", BT);
}

float SlotFrame::BorderSize(Side side) const {
    switch (side) {
        case Side::Right: return sizeRight;
        case Side::Top: return sizeTop;
        case Side::Left: return sizeLeft;
        case Side::Bottom: return sizeBottom;
        default: throw std::invalid_argument("The side is not straight");
    }
}

float SlotFrame::Offset(Side side) const {
    switch (side) {
        case Side::Right: return offsetRight;
        case Side::Top: return offsetTop;
        case Side::Left: return offsetLeft;
        case Side::Bottom: return offsetBottom;
        default: throw std::invalid_argument("The side is not straight");
    }
}

// The fields are crossed on both axes: the right side takes `BL` and the left `BR`, the top `BB`
// and the bottom `BT`.
const Rect& SlotFrame::BorderRect(Side side) const {
    switch (side) {
        case Side::Right: return BL;
        case Side::Top: return BB;
        case Side::Left: return BR;
        case Side::Bottom: return BT;
        default: throw std::invalid_argument("The side is not straight");
    }
}

const Rect& SlotFrame::OuterCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return oBR;
        case Side::TopLeft: return oBL;
        case Side::BottomLeft: return oTL;
        case Side::BottomRight: return oTR;
        default: throw std::invalid_argument("The side is straight");
    }
}

// Crossed between left and right, whereas `OuterCornerRect` is crossed between top and bottom: the
// top right corner takes `iTL` here and `oBR` there.
const Rect& SlotFrame::InnerCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return iTL;
        case Side::TopLeft: return iTR;
        case Side::BottomLeft: return iBR;
        case Side::BottomRight: return iBL;
        default: throw std::invalid_argument("The side is straight");
    }
}

void SlotMesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv1.clear();
    uv2.clear();
}

void SlotMesh::Build(const std::vector<int2>& slots, const SlotFrame& frame, float slotOffset) {
    // The triangles count points from 0, so the vectors have to be empty before the builder
    // appends to them.
    Clear();
    Builder(frame, slotOffset).Build(slots, *this);
}

}  // namespace pawlora
