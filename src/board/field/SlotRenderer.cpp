/*
 * Rebuilds the surface of a set of cells and spreads its triangles over sprite renderers. The
 * combined mesh is built first; `Draw` then sends its triangles to the frame's renderer or to one
 * of the fill's, judging by the second texture channel, and measures the bounds on the way.
 * Drawing only appends to the renderers' meshes, so a rebuild has to clear them beforehand.
 */
#include "board/field/SlotRenderer.h"

#include "board/Project.h"
#include "engine/render/MeshRenderer.h"

namespace pawlora {
namespace {

const RegisterComponent<SlotRenderer> registerSlotRenderer{"SlotRenderer"};

// Triangles share no vertices, as a point between two cells needs a different place on the tile
// for each.
void AddTriangle(Mesh& mesh, const std::array<Vertex, 3>& corners) {
    const int first = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.insert(mesh.Vertices.end(), corners.begin(), corners.end());
    mesh.Triangles.insert(mesh.Triangles.end(), {first, first + 1, first + 2});
}

}  // namespace

void SlotRenderer::Describe(Fields& fields) {
    fields("material", material);
    fields("rewriteMaterial", rewriteMaterial);
    fields("sorting", sorting);
    frame.Describe(fields);
    fields("meshRenderer", _meshRenderer);
    fields("fill", _fill);
}

void SlotRenderer::Rebuild(std::vector<int2> cells) {
    slots = std::move(cells);
    mesh.name = GetNode().Name() + "_SRMesh";
    mesh.Clear();
    for (const auto& renderer : _fill) renderer->GetMesh().Clear();
    if (_meshRenderer) _meshRenderer->GetMesh().Clear();
    mesh.Build(slots, frame, Project::main()->slot_offset);
    Draw();
    if (_meshRenderer && rewriteMaterial) _meshRenderer->SetSprite(material);
    sorting.ApplyTo(GetNode());
}

// A sprite does not repeat, so each cell shows its tile once: within the cell, the first channel is where on the tile.
void SlotRenderer::Draw() {
    std::optional<Rect> bounds;
    for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        std::array<int, 3> corners{mesh.triangles[first], mesh.triangles[first + 1], mesh.triangles[first + 2]};
        const bool isFill = mesh.uv2[corners[0]] == SlotMesh::FillMark;
        // The mean of the corners lies inside the cell, where a single corner may belong to the
        // next one. The corners (3, 3), (2, 3) and (2, 4) give about (2.33, 3.33), hence cell (2,
        // 3).
        const Vec2 cell = glm::floor((mesh.uv1[corners[0]] + mesh.uv1[corners[1]] + mesh.uv1[corners[2]]) / 3.0f);
        std::array<Vertex, 3> triangle;
        for (int i = 0; i < 3; ++i) {
            const int index = corners[i];
            const Vec2 point = mesh.vertices[index];
            triangle[i] = {point, isFill ? glm::clamp(mesh.uv1[index] - cell, 0.0f, 1.0f) : mesh.uv2[index]};
            bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)} : Rect{point, point};
        }
        MeshRenderer* renderer = _meshRenderer.Get();
        // The absolute value keeps the index in range for negative cells. With two fills, cell (2,
        // 3) takes number 5 % 2 = 1.
        if (isFill) renderer = _fill.empty() ? nullptr : _fill[std::abs(int(cell.x + cell.y)) % _fill.size()].Get();
        if (renderer) AddTriangle(renderer->GetMesh(), triangle);
    }
    _bounds = bounds.value_or(Rect{});
}

}  // namespace pawlora
