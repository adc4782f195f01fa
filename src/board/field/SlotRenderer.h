#pragma once

#include <vector>

#include "board/field/SlotMesh.h"
#include "board/kit/ILiveContent.h"
#include "board/kit/Utils.h"
#include "contracts/Engine.h"

namespace engine {
class MeshRenderer;
}

namespace pawlora {

/// Draws a set of cells as one framed surface: the board's floor, and patches of grass, ice and rock on it.
/// Cell (x, y) lies between x and x + 1 cell widths from the node's origin.
class SlotRenderer : public ILiveContent {
public:
    void Describe(Fields& fields) override;

    void Rebuild(std::vector<int2> cells);
    /// Of what is drawn, round the node's origin.
    Rect Bounds() const { return _bounds; }

    std::vector<int2> slots;
    SortingLayerAndOrder sorting;

private:
    MeshRenderer* RendererOf(const SlotMesh::Piece& piece) const;

    SlotMesh::Frame _frame;
    /// Cells take these in turn, like a chessboard.
    std::vector<Ref<MeshRenderer>> _fill;
    /// Its sprite is three by three patches: the convex corners and the edges.
    Ref<MeshRenderer> _border;
    /// Its sprite is a hole in the surface, whose quarters are the concave corners.
    Ref<MeshRenderer> _innerCorners;
    Rect _bounds;
};

}  // namespace pawlora
