#pragma once

#include "analytics/collectors/ShopAnalytics.h"
#include "contracts/ProxyCreationParameters.h"

/// The catalogue as the lists of the shop see it.
namespace pawlora::ShopOffers {

/// Offers by option index, which is their position in the catalogue.
using Offers = std::map<int, ShopItemBaseData>;

/// What a list shows. In a proxy shop the first energy offer is scaled to the energy that the player lacks.
/// Throws std::out_of_range for a kind that is not sold.
Offers GetItemsData(const ShopProductsData& catalogue, const ShopListCreationParameters& list);

/// Whole gems: the fraction is dropped.
int GemPrice(const ShopItemBaseData& offer);

/// Whether the offer at this position of those shown, counted from 0, is the one in the middle.
constexpr bool IsPopular(int position, int count) {
    return position == (count - 1) / 2;
}

/// The keys of a kind's title, and of the word after an amount of it. Empty for a kind that is not sold.
std::string GetLabelText(ShopItemType kind);
std::string GetAmountLabelText(ShopItemType kind);

ShopAnalyticsData CreateShopAnalyticsData(const ShopListCreationParameters& list, const ShopItemBaseData& offer,
                                          ShopPurchaseResult result);

}  // namespace pawlora::ShopOffers
