/*
 * Builds the column of offers on screen and supplies the icons for each kind. AddItemToList
 * creates an item from the template, fills it and forwards its taps through the list's own event,
 * so a listener subscribes once for the whole list. Items are kept in the order in which they were
 * added.
 */
#include "meta/shop/ShopItemsListPresenter.h"

namespace pawlora {

static const RegisterComponent<ShopItemsListPresenter> registerShopItemsListPresenter{"ShopItemsListPresenter"};

void ShopItemsListPresenter::Describe(Fields& fields) {
    fields("item", _itemTemplate);
    fields("priceIcon", PriceIcon);
    fields("coinIcons", _coinIcons);
    fields("gemIcons", _gemIcons);
    fields("energyIcons", _energyIcons);
}

void ShopItemsListPresenter::AddItemToList(ShopItemModel model) {
    const auto item = _itemTemplate.Instantiate<ShopItemPresenter>(GetNode());
    item->UpdateComponentData(std::move(model));
    item->OnShopItemButtonClickAction.Subscribe(*this,
                                                [this](int index) { OnShopItemButtonClickAction.Invoke(index); });
    _items.push_back(item);
}

Ref<ShopItemPresenter> ShopItemsListPresenter::GetItemByIndex(int optionIndex) const {
    // The search goes by option index, not by position: if the catalogue's second offer is hidden,
    // index 2 is the second item here. The result is null for an index not shown.
    const auto found = std::ranges::find(_items, optionIndex, &ShopItemPresenter::Index);
    return found == _items.end() ? nullptr : *found;
}

Sprite ShopItemsListPresenter::GetIcon(ShopItemType kind, int optionIndex) const {
    const std::vector<Sprite>& icons = IconsOf(kind);
    // With 3 icons, index 2 gets the third and index 5 the first. If the kind has no icons, at()
    // throws.
    return icons.at(optionIndex < std::ssize(icons) ? optionIndex : 0);
}

const std::vector<Sprite>& ShopItemsListPresenter::IconsOf(ShopItemType kind) const {
    switch (kind) {
        case ShopItemType::Coin: return _coinIcons;
        case ShopItemType::Gem: return _gemIcons;
        case ShopItemType::Energy: return _energyIcons;
        default: throw std::out_of_range("The shop does not sell this kind of item");
    }
}

}  // namespace pawlora
