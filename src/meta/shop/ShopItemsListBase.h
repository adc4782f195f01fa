#pragma once

#include "meta/shop/ShopItemsListPresenter.h"
#include "meta/shop/ShopOffers.h"

namespace pawlora {

class GameConfigModel;
struct CommonWindowSettings;

/// Fills a list with its offers and answers the taps on them.
class ShopItemsListBase : public Object, public IInitializable {
public:
    /// Set by a tap on an offer, and cleared by whoever reports the visit.
    bool WasInteractionWithButton = false;
    std::optional<ShopItemBaseData> LastClickedItem;

    void Initialize() override;

protected:
    ShopItemsListBase(const ProxyCreationParameters& parameters, const ShopProductsData& catalogue,
                      ShopItemsListPresenter& view);

    /// Fills in how the price is shown.
    virtual void DescribePrice(ShopItemModel& item, const ShopItemBaseData& offer) const = 0;
    virtual void Buy(int optionIndex, const ShopItemBaseData& offer) = 0;

    const ShopListCreationParameters& List() const { return _parameters.ShopListParameters; }

    /// On the shop page only the list's own parameters are set.
    const ProxyCreationParameters _parameters;
    ShopItemsListPresenter& _view;

private:
    void CreateShopItems();
    void OnOfferTapped(int optionIndex);

    const ShopOffers::Offers _offers;
};

/// Gem packs. They are listed at the catalogue's prices, but there is no store to pay in.
class ShopItemsListForRealMoney final : public ShopItemsListBase {
public:
    ShopItemsListForRealMoney(ProxyCreationParameters& parameters, GameConfigModel& config,
                              ShopItemsListPresenter& view, CommonWindowSettings& dialogs);

private:
    void DescribePrice(ShopItemModel& item, const ShopItemBaseData& offer) const override;
    void Buy(int optionIndex, const ShopItemBaseData& offer) override;

    const std::vector<ShopItemForRealMoneyData> _packs;
    const CommonWindowSettings& _dialogs;
};

}  // namespace pawlora
