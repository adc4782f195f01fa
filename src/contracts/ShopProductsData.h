#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace pawlora {

enum class ShopItemType { Cash, Gem, Coin, Energy };

/// One offer of the shop.
struct ShopItemBaseData {
    int Amount = 0;
    bool ShowInProxy = false;
    bool ShowInShop = false;
    double Price = 0;
    ShopItemType ItemType{};      ///< What is sold.
    ShopItemType CurrencyType{};  ///< What is paid.
    std::string Currency{};       ///< The code of a real currency.

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const ShopItemBaseData&) const = default;
};

struct ShopItemForRealMoneyData : ShopItemBaseData {
    std::string ShopProductId{};

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const ShopItemForRealMoneyData&) const = default;
};

/// The shop's catalogue. An offer is known by its position in its list.
struct ShopProductsData {
    std::vector<ShopItemBaseData> EnergyData;
    std::vector<ShopItemBaseData> CoinsData;
    std::vector<ShopItemForRealMoneyData> GemsData;

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const ShopProductsData&) const = default;
};

}  // namespace pawlora
