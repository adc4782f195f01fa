#pragma once

#include <string>

#include "contracts/AnalyticsSignal.h"
#include "contracts/ProxyCreationParameters.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PlayerPets;

/// One attempt to buy something.
struct ShopAnalyticsData {
    pawlora::ShopType ShopType{};
    pawlora::ShopItemType ShopItemType{};  ///< What is bought.
    int ItemAmount = 0;
    std::string Currency{};  ///< What is paid.
    std::string Price{};
    pawlora::ShopPurchaseResult ShopPurchaseResult{};
};

class ShopAnalytics {
public:
    ShopAnalytics(engine::SignalBus& signals, PlayerPets& pets, PawloraLevelDataUtility& levels)
        : _signals(signals), _pets(pets), _levels(levels) {}

    void SendOpenMainShopEvent();
    void SendOpenProxyShopEvent(ShopItemType itemType);
    /// `interaction` says whether an item's button was pressed during the visit.
    void SendCloseMainShopEvent(bool interaction);
    void SendCloseProxyShopEvent(ShopItemType itemType, bool interaction);
    void SendMainTransactionEvent(const ShopAnalyticsData& data);
    void SendProxyAnalytics(ProxyShopOpenedFrom openedFrom, const ShopAnalyticsData& data, const ProxyExtras& extras);

    // Empty for a kind that has no such name.
    static std::string GetCurrencyName(ShopItemType itemType);
    static std::string GetProductTypeString(ShopItemType itemType);
    static std::string GetProxyOpenLocationString(ShopItemType itemType);

private:
    void Fire(const char* eventName, AnalyticsParams params);
    void FireTransaction(const char* eventName, const char* shopId, const ShopAnalyticsData& data,
                         const AnalyticsParams& more);

    engine::SignalBus& _signals;
    PlayerPets& _pets;
    PawloraLevelDataUtility& _levels;
};

}  // namespace pawlora
