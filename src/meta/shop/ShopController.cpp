/*
 * Creates the item lists once, in `Construct`, and reports a visit when the page gains and loses
 * focus.
 */
#include "meta/shop/ShopController.h"

#include "analytics/collectors/ShopAnalytics.h"
#include "contracts/ShopSignals.h"

namespace pawlora {

static const RegisterComponent<ShopController> registerShopController{"ShopController"};

void ShopController::Construct(ShopAnalytics& analytics, SignalBus& signals) {
    _analytics = &analytics;
    _lists = _view->CreateListItems();
    signals.Subscribe<MainShopScrollToGemsSection>(*this, [this] { _view->AnimationScroll(ShopItemType::Gem); });
}

void ShopController::OnFocus() {
    _analytics->SendOpenMainShopEvent();
}

void ShopController::OnLostFocus() {
    bool interaction = false;
    // `|=` calls `TakeButtonInteraction` on every list, even after one has answered true; a
    // short-circuiting `||` could skip the later lists.
    for (const Ref<ShopItemsList>& list : _lists) interaction |= list->TakeButtonInteraction();
    _analytics->SendCloseMainShopEvent(interaction);
}

}  // namespace pawlora
