#pragma once

#include <vector>

#include "board/field/SlotMesh.h"
#include "board/kit/ILiveContent.h"
#include "board/kit/Utils.h"
#include "contracts/Engine.h"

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
    SlotMesh::Frame _frame;
    std::vector<std::string> _fill;
    std::string _outerFrame;
    std::string _innerFrame;
    Rect _bounds;
};

}  // namespace pawlora
