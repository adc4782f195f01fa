#pragma once

#include <vector>

#include "board/Kit.h"
#include "board/kit/Utils.h"
#include "contracts/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {
class MeshRenderer;
}

namespace pawlora {

/// Draws walls into the MeshRenderer of its node: a bar along each walled edge, and a cap on each open end of a run.
/// Lengths are in cells, and the grid point (x, y) is the lower left corner of that cell. The images are rectangles of
/// `material`, given from its top left, as a picture is drawn.
class BorderRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The cells with a wall on their left edge, and those with one on their lower edge.
    void Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal);
    /// The mesh's holder and drawer, which in this engine are one.
    MeshRenderer* meshRenderer();

    Vec2 cornerOffsetDown{0}, cornerOffsetLeft{0}, cornerOffsetRight{0}, cornerOffsetUp{0};
    bool corners = false;
    Vec2 cornerScaleDown{0.2f}, cornerScaleLeft{0.2f}, cornerScaleRight{0.2f}, cornerScaleUp{0.2f};
    Rect cRD, cRL, cRR, cRU;
    Rect hB;
    Vec2 hBorderEndOffset{0};
    Vec2 hBorderOffset{0};
    Vec2 hBorderScale{1, 0.2f};
    std::vector<int2> horizontalBorders;
    Sprite material;
    Mesh mesh;
    SortingLayerAndOrder sorting;
    Rect vB;
    Vec2 vBorderEndOffset{0};
    Vec2 vBorderOffset{0};
    Vec2 vBorderScale{0.2f, 1};
    std::vector<int2> verticalBorders;

private:
    struct Face {
        Vertex bl, br, tl, tr;
    };

    void AddVerticalBars();
    void AddHorizontalBars();
    void AddCaps();
    void AddCap(Vec2 end, Vec2 offset, Vec2 scale, const Rect& image);

    std::vector<Face> _faces;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace pawlora
