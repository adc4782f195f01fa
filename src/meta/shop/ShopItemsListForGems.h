#pragma once

#include "meta/shop/ShopItemsListBase.h"

namespace pawlora {

class PlayerResources;
class ResourcePresenter;
class ShopWindowsManager;
class TopBarPanelController;

/// Coins or energy, paid for with gems: after a question on the shop page, and at once in a proxy shop.
class ShopItemsListForGems final : public ShopItemsListBase {
public:
    ShopItemsListForGems(ProxyCreationParameters& parameters, GameConfigModel& config, ShopItemsListPresenter& view,
                         ShopWindowsManager& dialogs, PlayerResources& resources, TopBarPanelController& topBar,
                         ShopAnalytics& analytics, SignalBus& signals);

private:
    void DescribePrice(ShopItemModel& item, const ShopItemBaseData& offer) const override;
    void Buy(int optionIndex, const ShopItemBaseData& offer) override;

    void ShowConfirmWindow(int optionIndex, const ShopItemBaseData& offer);
    bool BuyOnShopPage(const ShopItemBaseData& offer);
    void BuyResourceInProxy(const ShopItemBaseData& offer);
    void ShowGemProxyShop(const ShopItemBaseData& offer);
    /// False, with nothing changed, when the player lacks the gems.
    bool BuyForGems(const ShopItemBaseData& offer);
    void AnimatePunchResource(ResourcePresenter& counter, int amount);
    void SendMainTransactionAnalytics(const ShopItemBaseData& offer, ShopPurchaseResult result);

    ShopWindowsManager& _dialogs;
    PlayerResources& _resources;
    TopBarPanelController& _topBar;
    ShopAnalytics& _analytics;
    SignalBus& _signals;
};

}  // namespace pawlora
