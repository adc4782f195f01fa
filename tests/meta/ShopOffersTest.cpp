/*
 * Checks which offers of a catalogue a shop list shows, at what amount and price, and which of
 * them is marked as popular.
 */
#include <gtest/gtest.h>

#include "meta/shop/ShopOffers.h"

namespace pawlora {
namespace {

using enum ShopItemType;

TEST(ShopOffersTest, OffersKeepTheirCataloguePositionsAndOnlyAProxyScalesTheFirst) {
    const ShopProductsData catalogue{
        .EnergyData = {{.Amount = 1, .ShowInProxy = true, .ShowInShop = true, .Price = 2.9},
                       {.Amount = 5, .ShowInShop = true, .Price = 9},
                       {.Amount = 20, .ShowInProxy = true, .Price = 30}}};
    const auto listed = [&](ShopListCreationParameters list) {
        std::string text;
        for (const auto& [index, offer] : ShopOffers::GetItemsData(catalogue, list)) {
            text += fmt::format("#{} {} for {}; ", index, offer.Amount, ShopOffers::GemPrice(offer));
        }
        return text;
    };
    EXPECT_EQ(listed({Energy, ShopType::Shop}), "#0 1 for 2; #1 5 for 9; ");
    // The proxy's 3 multiplies the first offer alone. Its price is cut to whole gems first, 2.9 to
    // 2, and then multiplied to 6; the other way round would give 8. The third offer keeps index 2
    // although the second is left out.
    EXPECT_EQ(listed({Energy, ShopType::Proxy, 3}), "#0 3 for 6; #2 20 for 30; ");
    EXPECT_EQ(listed({Coin, ShopType::Shop}), "");
    EXPECT_THROW(listed({Cash, ShopType::Shop}), std::out_of_range);
}

TEST(ShopOffersTest, TheMiddleOfferIsPopularOrTheOneBeforeTheMiddle) {
    // The popular position is (count - 1) / 2, rounded down: 1 for four offers, 2 for five.
    for (const auto& [count, popular] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}}) {
        for (int position = 0; position < count; ++position) {
            EXPECT_EQ(ShopOffers::IsPopular(position, count), position == popular) << position << " of " << count;
        }
    }
}

}  // namespace
}  // namespace pawlora
