#pragma once

#include "app/windows/WindowView.h"

namespace engine {
class Button;
}

namespace pawlora {

class LocalizableText;

/// The window of the small shop that opens when the player lacks something.
class ProxyShopPresenter final : public WindowView {
public:
    /// By the exit button or the back key.
    Event<> OnExitButtonClickedAction;
    Ref<Node> ShopContentParent;

    void SetHeaderText(std::string_view ids);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Asking counts as a press of the back key.
    BackButtonHandlingType GetBackButtonActionType() override;

private:
    Ref<LocalizableText> _header;
    Ref<Button> _exitButton;
};

}  // namespace pawlora
