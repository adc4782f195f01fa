/*
 * Turns two lists of walled cell edges into one mesh of textured quads. Rebuild stores the lists,
 * collects a Face for each bar and cap, and writes those out as vertices and triangles for the
 * MeshRenderer. Bars and caps both tell the end of a run by asking whether the next edge in line
 * is in the same list, so the lists must be stored before either is built. Positions are worked
 * out in cells and scaled by the project's slot_offset.
 */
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
    // A linear search, run for both ends of each edge, so the cost grows with the square of the
    // wall count.
    return std::ranges::find(edges, edge) != edges.end();
}

/// The images are given with y down the picture, and the mesh's texture has it up.
float V(float y) {
    return 1 - y;
}

}  // namespace

void BorderRenderer::Describe(Fields& fields) {
    fields("cornerOffsetDown", cornerOffsetDown);
    fields("cornerOffsetLeft", cornerOffsetLeft);
    fields("cornerOffsetRight", cornerOffsetRight);
    fields("cornerOffsetUp", cornerOffsetUp);
    fields("corners", corners);
    fields("cornerScaleDown", cornerScaleDown);
    fields("cornerScaleLeft", cornerScaleLeft);
    fields("cornerScaleRight", cornerScaleRight);
    fields("cornerScaleUp", cornerScaleUp);
    fields("cRD", cRD);
    fields("cRL", cRL);
    fields("cRR", cRR);
    fields("cRU", cRU);
    fields("hB", hB);
    fields("hBorderEndOffset", hBorderEndOffset);
    fields("hBorderOffset", hBorderOffset);
    fields("hBorderScale", hBorderScale);
    fields("material", material);
    fields("sorting", sorting);
    fields("vB", vB);
    fields("vBorderEndOffset", vBorderEndOffset);
    fields("vBorderOffset", vBorderOffset);
    fields("vBorderScale", vBorderScale);
}

MeshRenderer* BorderRenderer::meshRenderer() {
    // Looked up until found, then kept. A node without one gives null, and Rebuild still fills the
    // mesh.
    if (!_meshRenderer) _meshRenderer = GetNode().Get<MeshRenderer>();
    return _meshRenderer.Get();
}

void BorderRenderer::Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal) {
    verticalBorders = std::move(vertical);
    horizontalBorders = std::move(horizontal);
    mesh.Clear();
    _faces.clear();
    AddVerticalBars();
    AddHorizontalBars();
    if (corners) AddCaps();
    for (const Face& face : _faces) {
        // Four vertices a face, so the third face starts at 8 and its triangles are (9, 8, 10) and
        // (10, 11, 9).
        const int first = static_cast<int>(mesh.Vertices.size());
        mesh.Vertices.insert(mesh.Vertices.end(), {face.bl, face.br, face.tl, face.tr});
        // (br, bl, tl) and (tl, tr, br)
        mesh.Triangles.insert(mesh.Triangles.end(), {first + 1, first, first + 2, first + 2, first + 3, first + 1});
    }
    if (MeshRenderer* drawer = meshRenderer()) {
        drawer->SetMesh(mesh);
        drawer->SetSprite(material);
    }
    sorting.ApplyTo(GetNode());
}

void BorderRenderer::AddVerticalBars() {
    const Vec2 size = vBorderScale;
    // A scale of zero on either axis turns these bars off; the caps do not depend on it.
    if (size.x == 0 || size.y == 0) return;
    const float s = Project::main()->slot_offset;
    for (const int2 c : verticalBorders) {
        // For cell (2, 3) with a scale of (0.2, 1) and no offset, the bar spans x 1.9 to 2.1 and y
        // 3 to 4, centred on the cell's left edge.
        const Vec2 min = (Vec2(c.x - size.x / 2, c.y + 0.5f - size.y / 2) + vBorderOffset) * s;
        const Vec2 max = (Vec2(c.x + size.x / 2, c.y + 0.5f + size.y / 2) + vBorderOffset) * s;
        Face face{{min, {vB.Min.x, V(vB.Min.y)}},
                  {{max.x, min.y}, {vB.Max.x, V(vB.Min.y)}},
                  {{min.x, max.y}, {vB.Min.x, V(vB.Max.y)}},
                  {max, {vB.Max.x, V(vB.Max.y)}}};
        // Only the ends of a run move. Of walls at (2, 3) and (2, 4), the first shifts its lower
        // end and the second its upper, so the joint between them stays as it was.
        if (!Holds(verticalBorders, c + int2(0, 1))) {
            face.tl.Position += vBorderEndOffset * s;
            face.tr.Position += vBorderEndOffset * s;
        }
        if (!Holds(verticalBorders, c - int2(0, 1))) {
            face.bl.Position -= vBorderEndOffset * s;
            face.br.Position -= vBorderEndOffset * s;
        }
        _faces.push_back(face);
    }
}

void BorderRenderer::AddHorizontalBars() {
    const Vec2 size = hBorderScale;
    if (size.x == 0 || size.y == 0) return;
    const float s = Project::main()->slot_offset;
    for (const int2 c : horizontalBorders) {
        // Cell (2, 3) with a scale of (1, 0.2) and no offset spans x 2 to 3 and y 2.9 to 3.1.
        const Vec2 min = (Vec2(c.x + 0.5f - size.x / 2, c.y - size.y / 2) + hBorderOffset) * s;
        const Vec2 max = (Vec2(c.x + 0.5f + size.x / 2, c.y + size.y / 2) + hBorderOffset) * s;
        Face face{{min, {hB.Min.x, V(hB.Max.y)}},
                  {{max.x, min.y}, {hB.Max.x, V(hB.Max.y)}},
                  {{min.x, max.y}, {hB.Min.x, V(hB.Min.y)}},
                  {max, {hB.Max.x, V(hB.Min.y)}}};
        if (!Holds(horizontalBorders, c + int2(1, 0))) {
            face.br.Position += hBorderEndOffset * s;
            face.tr.Position += hBorderEndOffset * s;
        }
        if (!Holds(horizontalBorders, c - int2(1, 0))) {
            face.bl.Position -= hBorderEndOffset * s;
            face.tl.Position -= hBorderEndOffset * s;
        }
        _faces.push_back(face);
    }
}

// An end that two runs reach gets a cap from each.
void BorderRenderer::AddCaps() {
    for (const int2 c : horizontalBorders) {
        if (!Holds(horizontalBorders, c - int2(1, 0))) AddCap(ToVec2(c), cornerOffsetLeft, cornerScaleLeft, cRL);
        if (!Holds(horizontalBorders, c + int2(1, 0)))
            AddCap(ToVec2(c + int2(1, 0)), cornerOffsetRight, cornerScaleRight, cRR);
    }
    // The far end of an edge is the next grid point, so a lone vertical wall at (2, 3) has caps at
    // (2, 3) and (2, 4).
    for (const int2 c : verticalBorders) {
        if (!Holds(verticalBorders, c - int2(0, 1))) AddCap(ToVec2(c), cornerOffsetDown, cornerScaleDown, cRD);
        if (!Holds(verticalBorders, c + int2(0, 1))) AddCap(ToVec2(c + int2(0, 1)), cornerOffsetUp, cornerScaleUp, cRU);
    }
}

void BorderRenderer::AddCap(Vec2 end, Vec2 offset, Vec2 scale, const Rect& image) {
    const float s = Project::main()->slot_offset;
    const Rect area = Rect::Around((end + offset) * s, scale * s);
    // Flipping swaps the ends: for an image from y 0.25 to 0.5, the bottom of the quad gets 0.5
    // and the top 0.75.
    _faces.push_back({{area.Min, {image.Min.x, V(image.Max.y)}},
                      {{area.Max.x, area.Min.y}, {image.Max.x, V(image.Max.y)}},
                      {{area.Min.x, area.Max.y}, {image.Min.x, V(image.Min.y)}},
                      {area.Max, {image.Max.x, V(image.Min.y)}}});
}

}  // namespace pawlora
