#include "board/field/SlotRenderer.h"

#include "board/Project.h"
#include "engine/render/MeshRenderer.h"

namespace pawlora {
namespace {

using SlotMesh::PieceKind;

const RegisterComponent<SlotRenderer> registerSlotRenderer{"SlotRenderer"};

/// "offset" gives all four sides, and "offsetTop" and its like one of them.
void DescribeSides(Fields& fields, const std::string& name, SlotMesh::SideLengths& lengths) {
    float all = 0;
    fields(name, all);
    lengths = {all, all, all, all};
    fields(name + "Right", lengths.Right);
    fields(name + "Top", lengths.Top);
    fields(name + "Left", lengths.Left);
    fields(name + "Bottom", lengths.Bottom);
}

Vec2 TextureCoordinate(const SlotMesh::Piece& piece, int corner) {
    constexpr std::array<Vec2, 4> unitSquare{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    const Vec2 side(X(piece.On), Y(piece.On));
    switch (piece.Kind) {
        case PieceKind::Fill: return glm::clamp(piece.Corners[corner] - Vec2(piece.Cell.x, piece.Cell.y), 0.0f, 1.0f);
        case PieceKind::InnerCorner: return ((1.0f - side) / 2.0f + unitSquare[corner]) / 2.0f;
        default: return (1.0f + side + unitSquare[corner]) / 3.0f;
    }
}

}  // namespace

void SlotRenderer::Describe(Fields& fields) {
    fields("sorting", sorting);
    DescribeSides(fields, "offset", _frame.Offset);
    DescribeSides(fields, "size", _frame.Size);
    fields("fill", _fill);
    fields("border", _border);
    fields("innerCorners", _innerCorners);
}

void SlotRenderer::Rebuild(std::vector<int2> cells) {
    slots = std::move(cells);
    for (const auto& renderer : _fill) renderer->GetMesh().Clear();
    for (const auto& renderer : {_border, _innerCorners}) {
        if (renderer) renderer->GetMesh().Clear();
    }
    sorting.ApplyTo(GetNode());

    std::optional<Rect> bounds;
    for (const SlotMesh::Piece& piece : SlotMesh::Build(slots, _frame)) {
        std::array<Vertex, 4> quad;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 point = piece.Corners[corner] * Project::main()->slot_offset;
            quad[corner] = {point, TextureCoordinate(piece, corner)};
            bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)} : Rect{point, point};
        }
        if (MeshRenderer* renderer = RendererOf(piece)) renderer->GetMesh().AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
    _bounds = bounds.value_or(Rect{});
}

MeshRenderer* SlotRenderer::RendererOf(const SlotMesh::Piece& piece) const {
    if (piece.Kind == PieceKind::InnerCorner) return _innerCorners.Get();
    if (piece.Kind != PieceKind::Fill) return _border.Get();
    return _fill.empty() ? nullptr : _fill[std::abs(piece.Cell.x + piece.Cell.y) % _fill.size()].Get();
}

}  // namespace pawlora
