/*
 * Packs the proxy shop's opening parameters into one JSON text and unpacks them again. The extras
 * are keyed by enumerator name, so renaming an enumerator changes the format.
 */
#include "contracts/ProxyCreationParameters.h"

#include "engine/core/EnumNames.h"
#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

std::string ProxyCreationParameters::ToJson() const {
    Json extras;
    // Only the extras that the opener has set are written, so a reader can tell an absent one from
    // a 0.
    for (const auto& [extra, value] : ProxyExtraParameters) extras.Set(engine::EnumName(extra), value);
    const Json list = Json::Object({{"ItemType", ShopListParameters.ItemType},
                                    {"ListShopType", ShopListParameters.ListShopType},
                                    {"EnergyNeed", ShopListParameters.EnergyNeed}});
    const Json flags =
        Json::Object({{"ShouldHideTopBarPanelOnCloseWindow", ProxyFlags.ShouldHideTopBarPanelOnCloseWindow},
                      {"IsOpenFromOtherProxy", ProxyFlags.IsOpenFromOtherProxy}});
    const Json json = Json::Object({{"ShopListParameters", list},
                                    {"ShopOpenedFrom", ShopOpenedFrom},
                                    {"ProxyFlags", flags},
                                    {"ProxyExtraParameters", extras}});
    return json.Dump();
}

ProxyCreationParameters ProxyCreationParameters::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    const Json& list = json["ShopListParameters"];
    const Json& flags = json["ProxyFlags"];
    // The inner braces fill their structs by position. The order must follow the declarations,
    // because two swapped flags would still compile. EnergyNeed is set from the text here, so its
    // default of 1 does not apply.
    ProxyCreationParameters parameters{
        .ShopListParameters = {list.Get<ShopItemType>("ItemType"), list.Get<ShopType>("ListShopType"),
                               list.Get<int>("EnergyNeed")},
        .ShopOpenedFrom = json.Get<ProxyShopOpenedFrom>("ShopOpenedFrom"),
        .ProxyFlags = {flags.Get<bool>("ShouldHideTopBarPanelOnCloseWindow"), flags.Get<bool>("IsOpenFromOtherProxy")},
    };
    for (const auto& [name, value] : json["ProxyExtraParameters"].Members()) {
        // A name that matches no enumerator is skipped, not treated as an error.
        if (const auto extra = engine::ParseEnum<ProxyExtraParams>(name)) {
            parameters.ProxyExtraParameters[*extra] = value.AsInt();
        }
    }
    return parameters;
}

}  // namespace pawlora
