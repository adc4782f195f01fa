#pragma once

#include "contracts/ShopSignals.h"
#include "meta/shop/ProxyShopPresenter.h"
#include "meta/shop/ShopItemsList.h"

namespace pawlora {

class ShopAnalytics;

/// Runs one proxy shop from its opening to a purchase or an exit. A gem shop may stand on top of another proxy shop.
class ProxyShopController final : public Component {
public:
    /// Makes the window for the data text of `WindowType::PROXY_SHOP_WINDOW`. Throws if the text is bad.
    static Ref<WindowView> Open(Node& parent, const std::string& data);

    void Describe(Fields& fields) override { fields("view", _view); }
    void Construct(ShopAnalytics& analytics, SignalBus& signals);

private:
    ShopItemType ItemType() const { return _parameters.ShopListParameters.ItemType; }
    bool ReportsItsVisit() const { return !_parameters.ProxyFlags.IsOpenFromOtherProxy; }

    void OnSpawned(const ProxyCreationParameters& parameters);
    void CloseProxyShopWindowOnBuy(const CloseProxyShopWindowOnBuySignal& signal);
    void CloseProxyWindowOnExit();
    void CloseWindow(ShopPurchaseResult status, bool hideTopBar);
    void ProxyShopPowerupsOperations(ShopPurchaseResult status);
    void SendAnalytics(const ShopItemBaseData& offer, ShopPurchaseResult status, std::string currency);

    Ref<ProxyShopPresenter> _view;
    ShopAnalytics* _analytics = nullptr;
    SignalBus* _signals = nullptr;
    ProxyCreationParameters _parameters;
    Ref<ShopItemsList> _list;
    bool _isClosing = false;
};

}  // namespace pawlora
