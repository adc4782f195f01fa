/*
 * Works out where each item stands in the chest's summary, filling the lower row first and
 * centring each row on its own node.
 */
#include "meta/chests/ChestItemPanelController.h"

namespace pawlora {

void ChestItemPanelController::Describe(Fields& fields) {
    fields("top", _topChestItemsCenter);
    fields("bottom", _bottomChestItemsCenter);
    fields("spacing", _spacing);
}

Vec2 ChestItemPanelController::GetItemPositionOnPanel(int itemIndex, int numberOfItems, float itemWidth) const {
    // Four items split into 2 and 2 rather than 3 and 1; five give 3 below and 2 above.
    const int inLowerRow = numberOfItems == 4 ? 2 : std::min(numberOfItems, LowerRowCapacity);
    const bool isLower = itemIndex < inLowerRow;
    const int place = isLower ? itemIndex : itemIndex - inLowerRow;
    const int inRow = isLower ? inLowerRow : numberOfItems - inLowerRow;
    // Three items 100 wide with a spacing of 20 stand at -120, 0 and 120.
    const float x = (place - (inRow - 1) / 2.0f) * (itemWidth + _spacing);
    return (isLower ? _bottomChestItemsCenter : _topChestItemsCenter)->ToWorld({x, 0});
}

}  // namespace pawlora
