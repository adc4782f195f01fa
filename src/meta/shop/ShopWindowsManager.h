#pragma once

#include "app/windows/CommonWindowDefinition.h"
#include "contracts/ShopProductsData.h"

namespace pawlora {

/// The dialogs of a purchase on the shop page: the question, and then the thanks or the lack of gems.
class ShopWindowsManager final : public Object {
public:
    /// How the dialogs show an offer.
    struct ShopCommonWindowParam {
        std::string HeaderIds;
        std::string ValueIcon;
        std::string ExtraParameter;
        std::string Price;
        std::string PriceIcon;
    };

    ShopWindowsManager(CommonWindowSettings& settings, SignalBus& signals);

    void ShowConfirmWindow(const ShopItemBaseData& offer, const ShopCommonWindowParam& look);

    /// Makes the purchase, and answers whether it went through.
    std::function<bool(const ShopItemBaseData&)> OnConfirmButtonClicked;
    /// The question was closed by its button; the back key says nothing.
    std::function<void(const ShopItemBaseData&)> OnCloseConfirmWindowAction;

private:
    /// A dialog may outlive the shop page.
    std::function<void()> WhileAlive(void (ShopWindowsManager::*action)());
    void OnBuyButtonClicked();
    void OnCloseConfirmWindowClicked();
    void CloseCurrentCommonWindow();
    void ScrollMainShopToGemsSection();

    SignalBus& _signals;
    CommonWindowDefinition _confirmWindow;
    CommonWindowDefinition _completeWindow;
    CommonWindowDefinition _notEnoughGemsWindow;
    ShopItemBaseData _offer;
};

}  // namespace pawlora
