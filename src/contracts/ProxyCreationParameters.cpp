#include "contracts/ProxyCreationParameters.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace pawlora {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::pair<ProxyExtraParams, const char*>, 4> ExtraKeys{{
    {ProxyExtraParams::SelectedPowerUpIndex, "SelectedPowerUpIndex"},
    {ProxyExtraParams::PetId, "PetId"},
    {ProxyExtraParams::PetNextLevel, "PetNextLevel"},
    {ProxyExtraParams::ShopInteraction, "ShopInteraction"},
}};

}  // namespace

std::string ProxyCreationParameters::ToJson() const {
    Json extras;
    for (const auto& [extra, key] : ExtraKeys) {
        if (ProxyExtraParameters.contains(extra)) extras[key] = ProxyExtraParameters.at(extra);
    }
    const Json list{{"ItemType", ShopListParameters.ItemType},
                    {"ListShopType", ShopListParameters.ListShopType},
                    {"EnergyNeed", ShopListParameters.EnergyNeed}};
    const Json flags{{"ShouldHideTopBarPanelOnCloseWindow", ProxyFlags.ShouldHideTopBarPanelOnCloseWindow},
                     {"IsOpenFromOtherProxy", ProxyFlags.IsOpenFromOtherProxy}};
    const Json json{{"ShopListParameters", list},
                    {"ShopOpenedFrom", ShopOpenedFrom},
                    {"ProxyFlags", flags},
                    {"ProxyExtraParameters", extras}};
    return json.dump();
}

ProxyCreationParameters ProxyCreationParameters::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    const Json& list = json.at("ShopListParameters");
    const Json& flags = json.at("ProxyFlags");
    ProxyCreationParameters parameters{
        .ShopListParameters = {list.value("ItemType", ShopItemType{}), list.value("ListShopType", ShopType{}),
                               list.value("EnergyNeed", 0)},
        .ShopOpenedFrom = json.value("ShopOpenedFrom", ProxyShopOpenedFrom{}),
        .ProxyFlags = {flags.value("ShouldHideTopBarPanelOnCloseWindow", false),
                       flags.value("IsOpenFromOtherProxy", false)},
    };
    const Json extras = json.value("ProxyExtraParameters", Json());
    for (const auto& [extra, key] : ExtraKeys) {
        if (extras.contains(key)) parameters.ProxyExtraParameters[extra] = extras[key].get<int>();
    }
    return parameters;
}

}  // namespace pawlora
