/*
 * Runs the dialogs of a gem purchase on the shop page. ShowConfirmWindow stores the offer and
 * fills in the dialogs; the buy button hands that offer to OnConfirmButtonClicked, and the answer
 * picks the next dialog. The window definitions are the manager's own copies, so filling them in
 * leaves the shared settings unchanged.
 */
#include "meta/shop/ShopWindowsManager.h"

#include "app/windows/CommonWindowManager.h"
#include "contracts/ShopSignals.h"
#include "contracts/WindowSignals.h"

namespace pawlora {

ShopWindowsManager::ShopWindowsManager(CommonWindowSettings& settings, SignalBus& signals)
    : _signals(signals),
      _confirmWindow(settings.ConfirmShopTransactionWindow),
      _completeWindow(settings.CompleteShopTransactionWindow),
      _notEnoughGemsWindow(settings.NotEnoughGemsShopTransactionWindow) {
    _confirmWindow.SingleButton.OnClick = WhileAlive(&ShopWindowsManager::OnBuyButtonClicked);
    _confirmWindow.OnCloseWindow = WhileAlive(&ShopWindowsManager::OnCloseConfirmWindowClicked);
    _completeWindow.SingleButton.OnClick = WhileAlive(&ShopWindowsManager::CloseCurrentCommonWindow);
    _notEnoughGemsWindow.SingleButton.OnClick = WhileAlive(&ShopWindowsManager::ScrollMainShopToGemsSection);
}

std::function<void()> ShopWindowsManager::WhileAlive(void (ShopWindowsManager::*action)()) {
    // The handle is tested when the callback runs, not when it is made, so a press after the
    // manager is gone does nothing.
    return [self = Ref(this), action] {
        if (self) (*self.*action)();
    };
}

void ShopWindowsManager::ShowConfirmWindow(const ShopItemBaseData& offer, const ShopCommonWindowParam& look) {
    _offer = offer;
    _confirmWindow.HeaderIds = TextKey(look.HeaderIds);
    _confirmWindow.Price = look.Price;
    // The dialog for too few gems shows the price icon, while the other two show what is being
    // bought.
    _confirmWindow.PriceIcon = _notEnoughGemsWindow.Icon = look.PriceIcon;
    for (CommonWindowDefinition* window : {&_confirmWindow, &_completeWindow}) {
        window->Icon = look.ValueIcon;
        window->TextDescriptionExtraParameter = look.ExtraParameter;
    }
    CommonWindowManager::Show(_confirmWindow);
}

void ShopWindowsManager::OnBuyButtonClicked() {
    // With no handler set, the purchase counts as failed.
    const bool bought = OnConfirmButtonClicked && OnConfirmButtonClicked(_offer);
    // CloseWindowSignal names no window, so it is sent before the next dialog is shown.
    CloseCurrentCommonWindow();
    CommonWindowManager::Show(bought ? _completeWindow : _notEnoughGemsWindow);
}

void ShopWindowsManager::OnCloseConfirmWindowClicked() {
    if (OnCloseConfirmWindowAction) OnCloseConfirmWindowAction(_offer);
}

void ShopWindowsManager::CloseCurrentCommonWindow() {
    _signals.Fire(CloseWindowSignal{});
}

void ShopWindowsManager::ScrollMainShopToGemsSection() {
    CloseCurrentCommonWindow();
    _signals.Fire(MainShopScrollToGemsSection{});
}

}  // namespace pawlora
