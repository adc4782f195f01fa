#pragma once

#include "contracts/ShopProductsData.h"

namespace pawlora {

/// Something was bought in the proxy shop, whose window has thereby done its job.
struct CloseProxyShopWindowOnBuySignal {
    pawlora::ShopItemBaseData ShopItemBaseData{};
    bool ShouldHideTopBarPanelOnCloseWindow = false;
    ShopItemType ItemType{};  ///< The kind of list that it was bought from.
};

struct MainShopScrollToGemsSection {};

}  // namespace pawlora
