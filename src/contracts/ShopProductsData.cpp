/*
 * Converts the shop's catalogue to and from JSON, list by list and offer by offer. Offers keep
 * their order, which matters because position identifies them.
 */
#include "contracts/ShopProductsData.h"

#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

Json ShopItemBaseData::ToJson() const {
    return Json::Object({{"Amount", Amount},
                         {"ShowInProxy", ShowInProxy},
                         {"ShowInShop", ShowInShop},
                         {"Price", Price},
                         {"ItemType", ItemType},
                         {"CurrencyType", CurrencyType},
                         {"Currency", Currency}});
}

void ShopItemBaseData::ReadJson(const Json& json) {
    json.Read("Amount", Amount);
    json.Read("ShowInProxy", ShowInProxy);
    json.Read("ShowInShop", ShowInShop);
    json.Read("Price", Price);
    json.Read("ItemType", ItemType);
    json.Read("CurrencyType", CurrencyType);
    json.Read("Currency", Currency);
}

Json ShopItemForRealMoneyData::ToJson() const {
    // Neither ToJson is virtual: this one hides the base's. The qualified call gets the shared
    // fields, and without the qualifier the method would call itself. The product id is then added
    // beside them, not in a nested object.
    return ShopItemBaseData::ToJson().Set("ShopProductId", ShopProductId);
}

void ShopItemForRealMoneyData::ReadJson(const Json& json) {
    // Reads the shared fields from the same flat object.
    ShopItemBaseData::ReadJson(json);
    json.Read("ShopProductId", ShopProductId);
}

Json ShopProductsData::ToJson() const {
    return Json::Object({{"EnergyData", EnergyData}, {"CoinsData", CoinsData}, {"GemsData", GemsData}});
}

void ShopProductsData::ReadJson(const Json& json) {
    json.Read("EnergyData", EnergyData);
    json.Read("CoinsData", CoinsData);
    json.Read("GemsData", GemsData);
}

}  // namespace pawlora
