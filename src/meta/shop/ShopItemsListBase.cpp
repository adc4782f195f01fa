/*
 * Turns the offers of the catalogue into items of the view and passes taps on to the purchase
 * logic of the concrete list. Initialize subscribes to the view and then adds the items;
 * DescribePrice and Buy are the points where selling for gems and for real money differ. The
 * option index ties these steps together: it is the key in _offers, and a tap brings it back.
 */
#include "meta/shop/ShopItemsListBase.h"

#include "app/config/GameConfigModel.h"
#include "app/windows/CommonWindowManager.h"

namespace pawlora {

// _offers is computed through List(), which reads _parameters, so _parameters has to stay declared
// before it.
ShopItemsListBase::ShopItemsListBase(const ProxyCreationParameters& parameters, const ShopProductsData& catalogue,
                                     ShopItemsListPresenter& view)
    : _parameters(parameters), _view(view), _offers(ShopOffers::GetItemsData(catalogue, List())) {}

void ShopItemsListBase::Initialize() {
    _view.OnShopItemButtonClickAction.Subscribe(*this, &ShopItemsListBase::OnOfferTapped);
    CreateShopItems();
}

void ShopItemsListBase::CreateShopItems() {
    for (const auto& [index, offer] : _offers) {
        // The view's count before this item is added equals its position among those shown: of 5
        // offers, the one added at count 2 is popular, as (5 - 1) / 2 = 2.
        ShopItemModel item{.ItemIcon = _view.GetIcon(List().ItemType, index),
                           .HasPopularLabelVisible = ShopOffers::IsPopular(_view.ShopItemsCount(), _offers.size()),
                           .ItemType = offer.ItemType,
                           .CurrencyType = offer.CurrencyType,
                           .IndexOptions = index,
                           .Amount = offer.Amount};
        DescribePrice(item, offer);
        _view.AddItemToList(std::move(item));
    }
}

void ShopItemsListBase::OnOfferTapped(int optionIndex) {
    WasInteractionWithButton = true;
    LastClickedItem = _offers.at(optionIndex);
    Buy(optionIndex, *LastClickedItem);
}

ShopItemsListForRealMoney::ShopItemsListForRealMoney(ProxyCreationParameters& parameters, GameConfigModel& config,
                                                     ShopItemsListPresenter& view, CommonWindowSettings& dialogs)
    : ShopItemsListBase(parameters, config.GameConfig().ShopProductsDatas, view),
      _packs(config.GameConfig().ShopProductsDatas.GemsData),
      _dialogs(dialogs) {}

void ShopItemsListForRealMoney::DescribePrice(ShopItemModel& item, const ShopItemBaseData& offer) const {
    item.ItemType = ShopItemType::Gem;
    item.CurrencyType = ShopItemType::Cash;
    item.Price = fmt::format("{:.2f}", offer.Price);
    item.Currency = offer.Currency;
    // _offers holds just the base part of a pack, so the product id comes from _packs, under the
    // same catalogue index.
    item.ShopProductId = _packs.at(item.IndexOptions).ShopProductId;
}

void ShopItemsListForRealMoney::Buy(int optionIndex, const ShopItemBaseData&) {
    Log::Warning("There is no store on this platform: \"{}\" was not bought", _packs.at(optionIndex).ShopProductId);
    CommonWindowManager::Show(_dialogs.PurchasesUnavailableWindow);
}

}  // namespace pawlora
