#pragma once

#include "meta/shop/ShopItemPresenter.h"

namespace pawlora {

/// A column of offers, with the pictures that go with each kind.
class ShopItemsListPresenter final : public Component {
public:
    /// Carries the option index of the tapped offer.
    Event<int> OnShopItemButtonClickAction;
    /// Stands beside the price in the purchase dialogs.
    Sprite PriceIcon;

    void AddItemToList(ShopItemModel model);
    Ref<ShopItemPresenter> GetItemByIndex(int optionIndex) const;
    int ShopItemsCount() const { return static_cast<int>(_items.size()); }
    float ShopItemHeight() const { return _itemTemplate.Prototype().SizeDelta().y; }
    /// Offers past the end of the pictures get the first.
    Sprite GetIcon(ShopItemType kind, int optionIndex) const;

    void Describe(Fields& fields) override;

private:
    const std::vector<Sprite>& IconsOf(ShopItemType kind) const;

    TemplateRef _itemTemplate;
    std::vector<Sprite> _coinIcons;
    std::vector<Sprite> _gemIcons;
    std::vector<Sprite> _energyIcons;
    std::vector<Ref<ShopItemPresenter>> _items;
};

}  // namespace pawlora
