#pragma once

#include <vector>

#include "board/field/SlotMesh.h"
#include "board/kit/ILiveContent.h"
#include "board/kit/Utils.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class MeshRenderer;
}

namespace pawlora {

/// Draws a set of cells as one framed surface: the board's floor, and patches of grass, ice and rock on it.
/// Cell (x, y) lies between x and x + 1 cell widths from the node's origin.
///
/// The surface is built as one mesh with two texture channels. Without shaders it is drawn in two parts: the fill by
/// `fill`, whose sprites the cells take in turn like a chessboard, and the frame by `meshRenderer`, whose sprite is the
/// atlas that the frame's images are cut from.
class SlotRenderer : public ILiveContent {
public:
    void Describe(Fields& fields) override;

    void Rebuild(std::vector<int2> cells);
    /// Of what is drawn, round the node's origin.
    Rect Bounds() const { return _bounds; }
    MeshRenderer* meshRenderer() const { return _meshRenderer.Get(); }

    SlotMesh mesh;
    /// The frame's atlas, given to `meshRenderer` on every rebuild when `rewriteMaterial` is set.
    Sprite material;
    bool rewriteMaterial = false;
    SortingLayerAndOrder sorting;
    std::vector<int2> slots;
    SlotFrame frame;

private:
    void Draw();

    Ref<MeshRenderer> _meshRenderer;
    std::vector<Ref<MeshRenderer>> _fill;
    Rect _bounds;
};

}  // namespace pawlora
