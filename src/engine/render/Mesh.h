#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 Position{0};
    Vec2 Uv{0};  ///< Within the sprite, from (0, 0) at its bottom left to (1, 1).
    Color Tint;
};

inline constexpr Rect WholeSprite{Vec2(0), Vec2(1)};

/// Triangles of either winding.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<int> Triangles;  ///< Three indices into the vertices for each.

    void Clear();
    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rect& area, const Rect& uv = WholeSprite, Color tint = {});
};

}  // namespace engine
