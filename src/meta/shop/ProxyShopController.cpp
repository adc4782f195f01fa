/*
 * Opens a small shop for one kind of item, reports what the player does in it and closes it.
 * `Open` builds the window and hands the parameters to `OnSpawned`, which fills the list and
 * listens for the exit. A purchase arrives as a signal and an exit as an event from the view, and
 * both end in `CloseWindow`, which lets only the first of them through by way of `_isClosing`. A
 * shop opened from another proxy shop does not report its opening, closing or purchases.
 */
#include "meta/shop/ProxyShopController.h"

#include "contracts/FadeSignals.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/TopBarSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "meta/shop/ShopOffers.h"

namespace pawlora {
namespace {

constexpr float BackToPowerUpDelay = 0.8f;

const char* GetHeaderText(ShopItemType kind) {
    switch (kind) {
        case ShopItemType::Coin: return "IDS_COIN_PROXY_SHOP";
        case ShopItemType::Gem: return "IDS_GEM_PROXY_SHOP";
        case ShopItemType::Energy: return "IDS_ENERGY_PROXY_SHOP";
        default: throw std::out_of_range("There is no proxy shop for this kind of item");
    }
}

const RegisterComponent<ProxyShopController> registerProxyShopController{"ProxyShopController"};

}  // namespace

Ref<WindowView> ProxyShopController::Open(Node& parent, const std::string& data) {
    const auto parameters = ProxyCreationParameters::FromJson(data);
    // Looked up before the window is made, so that a kind without a proxy shop throws while there
    // is nothing to clean up.
    const char* header = GetHeaderText(parameters.ShopListParameters.ItemType);
    const auto shop = TemplateRef("Shop/ProxyShopWindow").Instantiate<ProxyShopController>(parent);
    shop->_view->SetHeaderText(header);
    // Needs the analytics and signals that `Construct` sets, as well as the list's parent node
    // from the view.
    shop->OnSpawned(parameters);
    return shop->_view;
}

void ProxyShopController::Construct(ShopAnalytics& analytics, SignalBus& signals) {
    _analytics = &analytics;
    _signals = &signals;
    signals.Subscribe<CloseProxyShopWindowOnBuySignal>(*this, &ProxyShopController::CloseProxyShopWindowOnBuy);
}

void ProxyShopController::OnSpawned(const ProxyCreationParameters& parameters) {
    _parameters = parameters;
    if (ReportsItsVisit()) _analytics->SendOpenProxyShopEvent(ItemType());
    // `CloseWindow` brings the counter back, but only when it hides the top bar as well.
    if (ItemType() == ShopItemType::Energy) {
        _signals->Fire(FadeGroupSignal{UIGroup::POWERUPS_EnergyCounter, ImageFadeType::FadeOut});
    }
    _list = ShopItemsList::CreateForProxy(*_view->ShopContentParent, parameters);
    Layout::Rebuild(GetNode());
    _view->OnExitButtonClickedAction.Subscribe(*this, &ProxyShopController::CloseProxyWindowOnExit);

    using enum TopBarPanelVisibleType;
    _signals->Fire(TopBarPanelOverlayPositionSignal{.IsAboveOverlay = true});
    _signals->Fire(ShowTopBarPanelSignal{.IsCurrencyContainerShown = Show,
                                         .IsAnimalChestShown = Hide,
                                         .IsStarChestShown = Hide,
                                         .IsSettingsShown = DontChange,
                                         .AnimateTransition = true});
}

void ProxyShopController::CloseProxyShopWindowOnBuy(const CloseProxyShopWindowOnBuySignal& signal) {
    // With a gem shop on top of an energy shop, both receive the signal. The kind tells them
    // apart, so buying gems closes the gem shop and leaves the one beneath open.
    if (_isClosing || signal.ItemType != ItemType()) return;
    const ShopItemBaseData& offer = signal.ShopItemBaseData;
    // Purchases for cash are left out of this report, though they close the window like any other.
    if (offer.CurrencyType != ShopItemType::Cash && ReportsItsVisit()) {
        SendAnalytics(offer, ShopPurchaseResult::Success, ShopAnalytics::GetCurrencyName(offer.CurrencyType));
    }
    CloseWindow(ShopPurchaseResult::Success, signal.ShouldHideTopBarPanelOnCloseWindow);
}

void ProxyShopController::CloseProxyWindowOnExit() {
    // The back key still gets here while the window is on its way out.
    if (_isClosing) return;
    // Leaving is reported as a purchase given up only if an offer was clicked. The currency is the
    // offer's own for cash, and otherwise the name of the kind in lower case, such as "gem".
    if (const std::optional<ShopItemBaseData>& offer = _list->GetLastClickedItem()) {
        const bool forCash = offer->CurrencyType == ShopItemType::Cash;
        SendAnalytics(*offer, ShopPurchaseResult::Quit,
                      forCash ? offer->Currency : AsciiLower(EnumName(offer->CurrencyType)));
    }
    CloseWindow(ShopPurchaseResult::Quit, _parameters.ProxyFlags.ShouldHideTopBarPanelOnCloseWindow);
}

void ProxyShopController::CloseWindow(ShopPurchaseResult status, bool hideTopBar) {
    // Set before any signal goes out, so that a second purchase or exit that arrives in answer to
    // one finds the window closing and stops.
    _isClosing = true;
    const bool sellsEnergy = ItemType() == ShopItemType::Energy;
    if (ReportsItsVisit()) _analytics->SendCloseProxyShopEvent(ItemType(), _list->TakeButtonInteraction());
    if (hideTopBar) {
        if (sellsEnergy) _signals->Fire(FadeGroupSignal{UIGroup::POWERUPS_EnergyCounter, ImageFadeType::FadeIn});
        _signals->Fire(HideTopBarPanelSignal{.AnimateTransition = true});
    }
    if (sellsEnergy) ProxyShopPowerupsOperations(status);
    _signals->Fire(CloseWindowSignal{});
}

// Leaving without energy drops the selected power-up. After a purchase the buttons are refreshed
// at once, and the return to the power-up overlay follows after the delay. The callback holds the
// signal bus and not this component, which it may outlive.
void ProxyShopController::ProxyShopPowerupsOperations(ShopPurchaseResult status) {
    if (status != ShopPurchaseResult::Success) return _signals->Fire(UnselectPowerUpsSignal{});
    _signals->Fire(ReloadPowerUpsPanelButtonsStatusSignal{});
    // The window is gone by then.
    World::Current().After(BackToPowerUpDelay,
                           [signals = _signals] { signals->Fire(BackToPowerUpOverlayFromBuyEnergyWindowSignal{}); });
}

void ProxyShopController::SendAnalytics(const ShopItemBaseData& offer, ShopPurchaseResult status,
                                        std::string currency) {
    ShopAnalyticsData report = ShopOffers::CreateShopAnalyticsData(_parameters.ShopListParameters, offer, status);
    // Currency and price are written over whatever the report was created with. The currency comes
    // from the caller because a purchase and an exit name it differently; the price is taken from
    // `GemPrice` for both.
    report.Currency = std::move(currency);
    report.Price = std::to_string(ShopOffers::GemPrice(offer));
    _analytics->SendProxyAnalytics(_parameters.ShopOpenedFrom, report, _parameters.ProxyExtraParameters);
}

}  // namespace pawlora
