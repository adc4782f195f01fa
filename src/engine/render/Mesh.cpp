/*
 * Builds quads as two triangles that share a diagonal, appending to what the mesh already holds;
 * the rectangle form goes through the one with four corners.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    Vertices.clear();
    Triangles.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Read before the insertion: after four vertices the new indices are 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Triangles.insert(Triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color tint) {
    const auto corner = [&](float x, float y) { return Vertex{area.PointAt({x, y}), uv.PointAt({x, y}), tint}; };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

}  // namespace engine
