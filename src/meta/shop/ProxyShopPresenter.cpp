/*
 * Joins the exit button and the back key into one event, which the shop's controller listens to.
 * Nothing here closes the window or remembers a press, so the event can come more than once and
 * its listener has to cope with that.
 */
#include "meta/shop/ProxyShopPresenter.h"

#include "app/localisation/LocalizableText.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<ProxyShopPresenter> registerProxyShopPresenter{"ProxyShopPresenter"};

void ProxyShopPresenter::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("content", ShopContentParent);
    fields("header", _header);
    fields("exitButton", _exitButton);
}

void ProxyShopPresenter::OnCreate() {
    _exitButton->Clicked.Subscribe(*this, [this] { OnExitButtonClickedAction.Invoke(); });
}

void ProxyShopPresenter::SetHeaderText(std::string_view ids) {
    _header->SetIDS(ids);
}

BackButtonHandlingType ProxyShopPresenter::GetBackButtonActionType() {
    OnExitButtonClickedAction.Invoke();
    return BackButtonHandlingType::Default;
}

}  // namespace pawlora
