#include "board/content/drawing/BorderRenderer.h"

#include "board/Project.h"
#include "engine/render/MeshRenderer.h"

namespace pawlora {

static const RegisterComponent<BorderRenderer> registerBorderRenderer{"BorderRenderer"};

namespace {

Vec2 ToVec2(int2 point) {
    return Vec2(point.x, point.y);
}

bool Holds(const std::vector<int2>& edges, int2 edge) {
    return std::ranges::find(edges, edge) != edges.end();
}

}  // namespace

void BorderRenderer::Piece::Describe(Fields& fields) {
    fields("offset", Offset);
    fields("scale", Scale);
    fields("endOffset", EndOffset);
    fields("imagePosition", ImagePosition);
    fields("imageSize", ImageSize);
}

void BorderRenderer::Describe(Fields& fields) {
    fields("verticalBar", _verticalBar);
    fields("horizontalBar", _horizontalBar);
    fields("corners", _corners);
    fields("cornerLeft", _cornerLeft);
    fields("cornerRight", _cornerRight);
    fields("cornerDown", _cornerDown);
    fields("cornerUp", _cornerUp);
}

void BorderRenderer::Rebuild(const std::vector<int2>& vertical, const std::vector<int2>& horizontal) {
    Mesh mesh;
    AddBars(mesh, _verticalBar, vertical, int2::up);
    AddBars(mesh, _horizontalBar, horizontal, int2::right);
    if (_corners) {
        AddCaps(mesh, _cornerLeft, _cornerRight, horizontal, int2::right);
        AddCaps(mesh, _cornerDown, _cornerUp, vertical, int2::up);
    }
    GetNode().Get<MeshRenderer>()->SetMesh(std::move(mesh));
}

void BorderRenderer::AddPiece(Mesh& mesh, const Piece& piece, Rect area) {
    if (piece.Scale.x == 0 || piece.Scale.y == 0) return;
    const float cell = Project::main()->slot_offset;
    const Vec2 imageMin{piece.ImagePosition.x, 1 - piece.ImagePosition.y - piece.ImageSize.y};
    mesh.AddQuad(Rect{(area.Min + piece.Offset) * cell, (area.Max + piece.Offset) * cell},
                 Rect{imageMin, imageMin + piece.ImageSize});
}

void BorderRenderer::AddBars(Mesh& mesh, const Piece& bar, const std::vector<int2>& edges, int2 along) {
    for (int2 edge : edges) {
        Rect area = Rect::Around(ToVec2(edge) + ToVec2(along) * 0.5f, bar.Scale);
        if (!Holds(edges, edge + along)) area.Max += bar.EndOffset;
        if (!Holds(edges, edge - along)) area.Min -= bar.EndOffset;
        AddPiece(mesh, bar, area);
    }
}

void BorderRenderer::AddCaps(Mesh& mesh, const Piece& first, const Piece& last, const std::vector<int2>& edges,
                             int2 along) {
    for (int2 edge : edges) {
        if (!Holds(edges, edge - along)) AddPiece(mesh, first, Rect::Around(ToVec2(edge), first.Scale));
        if (!Holds(edges, edge + along)) AddPiece(mesh, last, Rect::Around(ToVec2(edge + along), last.Scale));
    }
}

}  // namespace pawlora
