#include "board/field/SlotMesh.h"

#include <map>
#include <set>

namespace pawlora::SlotMesh {
namespace {

using engine::Rect;
using engine::Vec2;

Vec2 Direction(Side side) {
    return Vec2(X(side), Y(side));
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
}

Rect Between(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

class Builder {
public:
    Builder(const std::vector<int2>& cells, const Frame& frame) : _cells(cells), _frame(frame) {
        for (const int2 cell : cells) {
            if (!_present.insert(cell).second)
                throw std::invalid_argument("The cell " + cell.ToString() + " is listed twice");
        }
        _inset = std::ranges::any_of(straightSides, [&](Side side) { return frame.Offset[side] > 0; });
    }

    std::vector<Piece> Build() {
        using enum Side;
        for (const int2 cell : _cells) {
            _pieces.push_back(
                {PieceKind::Fill,
                 Null,
                 cell,
                 {Point(cell, BottomLeft), Point(cell, BottomRight), Point(cell, TopRight), Point(cell, TopLeft)}});
        }
        for (const int2 cell : _cells) {
            for (const Side side : straightSides) AddBorder(cell, side);
            for (const Side corner : slantedSides) AddCorner(cell, corner);
        }
        std::ranges::stable_sort(_pieces, {},
                                 [](const Piece& piece) { return std::pair(-piece.Cell.y, piece.Cell.x); });
        return std::move(_pieces);
    }

private:
    bool Has(int2 cell) const { return _present.contains(cell); }

    bool TouchesOnlyAtCorner(int2 cell, Side corner) const {
        return Has(cell + corner) && !Has(cell + Horizontal(corner)) && !Has(cell + Vertical(corner));
    }

    /// Cells that touch only at a corner are framed as one, unless their fills are inset and so no longer meet.
    bool IsJoined(int2 cell, Side corner) const {
        return Has(cell + corner) && !(_inset && TouchesOnlyAtCorner(cell, corner));
    }

    /// Cells share their corner points, so a point moves with the outline of any cell that it belongs to.
    Vec2 Point(int2 cell, Side corner) const {
        Vec2 point = Vec2(cell.x, cell.y) + 0.5f + Direction(corner) * 0.5f;
        const bool apart = !Has(cell + Horizontal(corner)) && !Has(cell + Vertical(corner));
        for (const auto& [across, along] :
             {std::pair(Horizontal(corner), Vertical(corner)), std::pair(Vertical(corner), Horizontal(corner))}) {
            std::optional<Side> outline;
            for (const int2 row : {cell, cell + along}) {
                if (Has(row) != Has(row + across) && (row == cell || !apart))
                    outline = Has(row) ? across : MirrorSide(across);
            }
            if (outline) point -= Direction(*outline) * _frame.Offset[*outline];
        }
        return point;
    }

    void AddBorder(int2 cell, Side side) {
        const float thickness = _frame.Size[side];
        if (Has(cell + side) || thickness == 0) return;
        const auto end = [&](int turn) {
            const Side corner = RotateSide(side, turn);
            const Side along = RotateSide(side, 2 * turn);
            const float roomForCorner = IsJoined(cell, corner) ? _frame.Size[MirrorSide(along)] : 0;
            return Point(cell, corner) - Direction(along) * roomForCorner;
        };
        _pieces.push_back(
            {PieceKind::Border, side, cell, CornersOf(Between(end(-1), end(1) + Direction(side) * thickness))});
    }

    void AddCorner(int2 cell, Side corner) {
        const Vec2 point = Point(cell, corner);
        if (!IsJoined(cell, corner)) {
            const bool beside = Has(cell + Horizontal(corner));
            if (beside == Has(cell + Vertical(corner)))
                AddCornerPiece(beside ? PieceKind::InnerCorner : PieceKind::OuterCorner, cell, corner, point);
        } else if (TouchesOnlyAtCorner(cell, corner)) {
            // Each of the two cells closes the outline on its own left.
            AddCornerPiece(PieceKind::InnerCorner, cell, RotateSide(corner, 2), point);
        }
    }

    void AddCornerPiece(PieceKind kind, int2 cell, Side corner, Vec2 point) {
        const Vec2 size(_frame.Size[Horizontal(corner)], _frame.Size[Vertical(corner)]);
        if (size.x != 0 && size.y != 0)
            _pieces.push_back({kind, corner, cell, CornersOf(Between(point, point + Direction(corner) * size))});
    }

    const std::vector<int2>& _cells;
    const Frame& _frame;
    std::set<int2> _present;
    bool _inset = false;
    std::vector<Piece> _pieces;
};

}  // namespace

float SideLengths::operator[](Side side) const {
    switch (side) {
        case Side::Right: return Right;
        case Side::Top: return Top;
        case Side::Left: return Left;
        case Side::Bottom: return Bottom;
        default: throw std::invalid_argument("The side is not straight");
    }
}

std::vector<Piece> Build(const std::vector<int2>& cells, const Frame& frame) {
    return Builder(cells, frame).Build();
}

}  // namespace pawlora::SlotMesh
