/*
 * Picks the offers that a list shows and derives their gem prices, text keys and analytics data.
 * GetItemsData filters one part of the catalogue by shop type and, for energy, may then rescale
 * the first offer. The functions keep no state, and offers are adjusted as copies, so the
 * catalogue stays as it was.
 */
#include "meta/shop/ShopOffers.h"

#include <limits>

namespace pawlora::ShopOffers {
namespace {

int Truncated(double number) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined behaviour, hence the clamp. The
    // cast then drops the fraction: 12.9 becomes 12.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <class Offer>
Offers Listed(const std::vector<Offer>& catalogue, ShopType shop) {
    Offers offers;
    for (int index = 0; index < std::ssize(catalogue); ++index) {
        const ShopItemBaseData& offer = catalogue[index];
        // Hidden offers leave gaps in the keys: if the second of three is hidden, the keys are 0
        // and 2. Just the ShopItemBaseData part is stored.
        if (shop == ShopType::Proxy ? offer.ShowInProxy : offer.ShowInShop) offers.emplace(index, offer);
    }
    return offers;
}

Offers EnergyOffers(const ShopProductsData& catalogue, const ShopListCreationParameters& list) {
    Offers offers = Listed(catalogue.EnergyData, list.ListShopType);
    // The contains test is needed because operator[] would insert an empty offer for a missing
    // key.
    if (list.ListShopType == ShopType::Proxy && offers.contains(0)) {
        const double times = list.EnergyNeed;
        offers[0].Amount = Truncated(offers[0].Amount * times);
        // The price is cut to whole gems before it is scaled: 2.9 gems with a need of 3 gives 2 *
        // 3 = 6, not 8.
        offers[0].Price = GemPrice(offers[0]) * times;
    }
    return offers;
}

}  // namespace

Offers GetItemsData(const ShopProductsData& catalogue, const ShopListCreationParameters& list) {
    switch (list.ItemType) {
        case ShopItemType::Coin: return Listed(catalogue.CoinsData, list.ListShopType);
        case ShopItemType::Gem: return Listed(catalogue.GemsData, list.ListShopType);
        case ShopItemType::Energy: return EnergyOffers(catalogue, list);
        default: throw std::out_of_range("The shop does not sell this kind of item");
    }
}

int GemPrice(const ShopItemBaseData& offer) {
    return Truncated(offer.Price);
}

std::string GetLabelText(ShopItemType kind) {
    switch (kind) {
        case ShopItemType::Coin: return "IDS_COINS_SHOP";
        case ShopItemType::Energy: return "IDS_ENERGY_SHOP";
        case ShopItemType::Gem: return "IDS_GEMS_SHOP";
        default: return "";
    }
}

std::string GetAmountLabelText(ShopItemType kind) {
    const std::string title = GetLabelText(kind);
    return title.empty() ? title : title + "_AMOUNT";
}

ShopAnalyticsData CreateShopAnalyticsData(const ShopListCreationParameters& list, const ShopItemBaseData& offer,
                                          ShopPurchaseResult result) {
    // A cash price is reported with its fraction, and a price in another currency as the whole
    // number that GemPrice gives.
    const bool forCash = offer.CurrencyType == ShopItemType::Cash;
    return {.ShopType = list.ListShopType,
            .ShopItemType = list.ItemType,
            .ItemAmount = offer.Amount,
            .Currency = forCash ? offer.Currency : ShopAnalytics::GetCurrencyName(offer.CurrencyType),
            .Price = forCash ? fmt::to_string(offer.Price) : fmt::to_string(GemPrice(offer)),
            .ShopPurchaseResult = result};
}

}  // namespace pawlora::ShopOffers
