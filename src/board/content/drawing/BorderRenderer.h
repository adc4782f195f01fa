#pragma once

#include <vector>

#include "board/Kit.h"
#include "contracts/Engine.h"
#include "engine/render/Mesh.h"

namespace pawlora {

/// Draws walls into the MeshRenderer of its node: a bar along each walled edge, and a cap on each open end of a run.
/// Lengths are in cells, and the grid point (x, y) is the lower left corner of that cell.
class BorderRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The cells with a wall on their left edge, and those with one on their lower edge.
    void Rebuild(const std::vector<int2>& vertical, const std::vector<int2>& horizontal);

private:
    struct Piece {
        void Describe(Fields& fields);

        Vec2 Offset{0};
        /// A piece without an area is not drawn.
        Vec2 Scale{0.2f};
        /// How much further a bar reaches where its run ends.
        Vec2 EndOffset{0};
        /// Its share of the sprite, from the top left.
        Vec2 ImagePosition{0};
        Vec2 ImageSize{1};
    };

    static void AddPiece(Mesh& mesh, const Piece& piece, Rect area);
    static void AddBars(Mesh& mesh, const Piece& bar, const std::vector<int2>& edges, int2 along);
    static void AddCaps(Mesh& mesh, const Piece& first, const Piece& last, const std::vector<int2>& edges, int2 along);

    Piece _verticalBar{.Scale{0.2f, 1}};
    Piece _horizontalBar{.Scale{1, 0.2f}};
    bool _corners = false;
    Piece _cornerLeft;
    Piece _cornerRight;
    Piece _cornerDown;
    Piece _cornerUp;
};

}  // namespace pawlora
