#pragma once

#include <map>
#include <string>
#include <string_view>

#include "contracts/ShopProductsData.h"

namespace pawlora {

/// Where a list of offers stands: on the shop page, or in the small shop that opens when something is lacking.
enum class ShopType { Shop, Proxy };

enum class ShopPurchaseResult { Success, Quit, NOT_ENOUGH_RES };

enum class ProxyShopOpenedFrom { Collection, OutOfMoves, PowerUp };

/// What the opener of a proxy shop may add for the analytics.
enum class ProxyExtraParams { SelectedPowerUpIndex, PetId, PetNextLevel, ShopInteraction };

using ProxyExtras = std::map<ProxyExtraParams, int>;

struct ShopListCreationParameters {
    ShopItemType ItemType{};
    ShopType ListShopType{};
    int EnergyNeed = 1;  ///< The energy that the player lacks; 1 where none is lacking.

    bool operator==(const ShopListCreationParameters&) const = default;
};

struct ProxyShopFlags {
    bool ShouldHideTopBarPanelOnCloseWindow = false;
    bool IsOpenFromOtherProxy = false;

    bool operator==(const ProxyShopFlags&) const = default;
};

/// The data text of `WindowType::PROXY_SHOP_WINDOW`.
struct ProxyCreationParameters {
    ShopListCreationParameters ShopListParameters{};
    ProxyShopOpenedFrom ShopOpenedFrom{};
    ProxyShopFlags ProxyFlags{};
    ProxyExtras ProxyExtraParameters{};

    std::string ToJson() const;

    /// Throws if the text is not the JSON of such a record.
    static ProxyCreationParameters FromJson(std::string_view text);

    bool operator==(const ProxyCreationParameters&) const = default;
};

}  // namespace pawlora
