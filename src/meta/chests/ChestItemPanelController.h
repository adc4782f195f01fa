#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Lays a chest's items out side by side: up to three in one row, more in two.
class ChestItemPanelController {
public:
    void Describe(Fields& fields);

    /// In the world.
    Vec2 GetItemPositionOnPanel(int itemIndex, int numberOfItems, float itemWidth) const;
    /// Moves the lower row to the middle, for when there is no other.
    void SetItemCenterPosition() { _bottomChestItemsCenter->SetAnchoredPosition(Vec2(0)); }
    static bool FitsOneRow(int numberOfItems) { return numberOfItems <= LowerRowCapacity; }

private:
    static constexpr int LowerRowCapacity = 3;

    Ref<Node> _topChestItemsCenter;
    Ref<Node> _bottomChestItemsCenter;
    float _spacing = 0;
};

}  // namespace pawlora
