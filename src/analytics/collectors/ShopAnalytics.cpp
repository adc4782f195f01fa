/*
 * Turns shop visits and purchase attempts into signals of the shop category. The open, close and
 * transaction methods choose an event name and a shop id, and they all end in Fire, which wraps
 * the parameters for the signal bus. Transactions pass through FireTransaction first, which builds
 * the part they share and appends what the particular shop adds. The names for an item kind come
 * from one table, NamesOf, so a proxy shop has the same id in its open and close events.
 */
#include "analytics/collectors/ShopAnalytics.h"

#include "analytics/collectors/CommonParams.h"
#include "state/PlayerPets.h"

namespace pawlora {
namespace {

using namespace AnalyticsEventName;

// The members default to empty text and not to null because the public getters build a std::string
// from them, which must not be given a null pointer.
struct ItemNames {
    const char* Product = "";
    /// A proxy shop is named after the one place that opens it for this item.
    const char* ProxyShop = "";
    const char* Currency = "";
};

ItemNames NamesOf(ShopItemType itemType) {
    switch (itemType) {
        case ShopItemType::Gem: return {"gems", "out_of_moves", "hard_currency"};
        case ShopItemType::Coin: return {"coins", "collection", "soft_currency"};
        // The currency is left out and keeps its default, so GetCurrencyName gives an empty string
        // for Energy.
        case ShopItemType::Energy: return {"energy", "power_up"};
        default: return {};
    }
}

// Gives -1 for an extra that the caller did not supply, so the parameter is still sent and can be
// told from index 0.
int GetParam(const ProxyExtras& extras, ProxyExtraParams key) {
    const auto found = extras.find(key);
    return found == extras.end() ? -1 : found->second;
}

}  // namespace

void ShopAnalytics::SendOpenMainShopEvent() {
    Fire(SHOP_OPEN, {{"Shop_ID", "main"}});
}

void ShopAnalytics::SendOpenProxyShopEvent(ShopItemType itemType) {
    Fire(SHOP_OPEN, {{"Shop_ID", GetProxyOpenLocationString(itemType)}});
}

void ShopAnalytics::SendCloseMainShopEvent(bool interaction) {
    Fire(SHOP_CLOSE, {{"Shop_ID", "main"}, {"Interaction", AsFlag(interaction)}});
}

void ShopAnalytics::SendCloseProxyShopEvent(ShopItemType itemType, bool interaction) {
    Fire(SHOP_CLOSE, {{"Shop_ID", GetProxyOpenLocationString(itemType)}, {"Interaction", AsFlag(interaction)}});
}

void ShopAnalytics::SendMainTransactionEvent(const ShopAnalyticsData& data) {
    FireTransaction(MAIN_TRANSACTION, "main", data, {});
}

// The place of opening, not the item bought, decides the event name, the shop id and the extra
// parameters. A value without a case sends nothing.
void ShopAnalytics::SendProxyAnalytics(ProxyShopOpenedFrom openedFrom, const ShopAnalyticsData& data,
                                       const ProxyExtras& extras) {
    switch (openedFrom) {
        case ProxyShopOpenedFrom::Collection:
            return FireTransaction(COLLECTION_TRANSACTION, "collection", data,
                                   {{"Pet_id", GetParam(extras, ProxyExtraParams::PetId)},
                                    {"Pet_stage", GetParam(extras, ProxyExtraParams::PetNextLevel)}});
        case ProxyShopOpenedFrom::OutOfMoves:
            return FireTransaction(
                MOVES_TRANSACTION, "out_of_moves", data,
                {BoardIdParam(_levels), GameNumberParam(), {"Pet_id", _pets.SelectedPetId().Value()}});
        case ProxyShopOpenedFrom::PowerUp:
            return FireTransaction(POWER_UP_TRANSACTION, "power_up", data,
                                   {BoardIdParam(_levels),
                                    GameNumberParam(),
                                    {"Powerup_type", GetParam(extras, ProxyExtraParams::SelectedPowerUpIndex)}});
    }
}

std::string ShopAnalytics::GetCurrencyName(ShopItemType itemType) {
    return NamesOf(itemType).Currency;
}

std::string ShopAnalytics::GetProductTypeString(ShopItemType itemType) {
    return NamesOf(itemType).Product;
}

std::string ShopAnalytics::GetProxyOpenLocationString(ShopItemType itemType) {
    return NamesOf(itemType).ProxyShop;
}

void ShopAnalytics::Fire(const char* eventName, AnalyticsParams params) {
    _signals.Fire(AnalyticsSignal{eventName, AnalyticsEventCategory::Shop, std::move(params)});
}

// The extras go behind the six common parameters. Currency and Price are passed on as the caller
// gave them, while the item kind is translated, so a Coin purchase has the Item_ID "coins".
void ShopAnalytics::FireTransaction(const char* eventName, const char* shopId, const ShopAnalyticsData& data,
                                    const AnalyticsParams& more) {
    AnalyticsParams params{{"Shop_ID", shopId},
                           {"Item_ID", GetProductTypeString(data.ShopItemType)},
                           {"Item_amount", data.ItemAmount},
                           {"Currency", data.Currency},
                           {"Price", data.Price},
                           {"Status", LowerCaseName(data.ShopPurchaseResult)}};
    params.insert(params.end(), more.begin(), more.end());
    Fire(eventName, std::move(params));
}

}  // namespace pawlora
