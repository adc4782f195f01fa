/*
 * Fills the shared dialog layout from a definition, hides the parts it does not use and connects
 * the buttons. Closing goes in two steps: CloseWindow fires a signal, and the UiManager calls
 * OnClosed later, once the hiding animation is over and just before it destroys the node.
 */
#include "app/windows/CommonWindowView.h"

#include "contracts/WindowSignals.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<CommonWindowView> registerCommonWindowView{"CommonWindowView"};

void CommonWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("header", _header);
    fields("description", _textDescriptionLocalizableText);
    fields("icon", _iconImage);
    fields("singleButton", _singleButton);
    fields("confirmButton", _confirmButton);
    fields("cancelButton", _cancelButton);
    fields("closeButton", _closeWindowButton);
    fields("priceText", _priceFrameText);
    fields("priceIcon", _priceFrameIcon);
    fields("singleButtonCaption", _singleButtonCaption);
    fields("captionWidthWithoutPrice", _captionWidthWithoutPrice);
}

void CommonWindowView::OnSpawned(CommonWindowDefinition definition) {
    // Stored first, because the lines below and the later callbacks read the member, and the
    // parameter has been moved from.
    _definition = std::move(definition);
    _header->SetIDS(_definition.HeaderIds);
    _textDescriptionLocalizableText->SetIDS(_definition.TextDescriptionIds);
    if (!_definition.TextDescriptionExtraParameter.empty()) {
        _textDescriptionLocalizableText->SetParameters({_definition.TextDescriptionExtraParameter});
    }

    SetUpButton(*_singleButton, _definition.SingleButton);
    SetUpButton(*_confirmButton, _definition.ConfirmButton);
    SetUpButton(*_cancelButton, _definition.CancelButton);

    _iconImage->SetSprite(_definition.Icon);
    _iconImage->GetNode().SetActive(!_definition.Icon.empty());
    _closeWindowButton->GetNode().SetActive(_definition.ShowExitWindowButton);
    _closeWindowButton->Clicked.Subscribe(*this, &CommonWindowView::CloseWindow);
    SetUpPrice();
}

// The definition's callback runs before the signal. The signal names no window: the UiManager
// closes whichever is on show.
void CommonWindowView::CloseWindow() {
    if (_definition.OnCloseWindow) _definition.OnCloseWindow();
    _signalBus->Fire(CloseWindowSignal{});
}

void CommonWindowView::OnClosed() {
    if (_definition.OnClosed) _definition.OnClosed();
}

// An unassigned button is hidden and gets no subscription, even if its description has an OnClick.
void CommonWindowView::SetUpButton(Button& button, const ButtonDescription& description) {
    button.GetNode().SetActive(description.IsAssigned());
    if (!description.IsAssigned()) return;
    button.GetNode().GetInChildren<LocalizableText>()->SetIDS(description.Ids);
    // A button with an action of its own does not close the dialog here; the action has to ask for
    // that itself, as QuitGame does on cancel by firing CloseWindowSignal.
    if (description.OnClick) {
        button.Clicked.Subscribe(*this, description.OnClick);
    } else {
        button.Clicked.Subscribe(*this, &CommonWindowView::CloseWindow);
    }
}

void CommonWindowView::SetUpPrice() {
    // Switches the icon's parent rather than the icon, so whatever else stands under that parent
    // shows and hides with it.
    _priceFrameIcon->GetNode().Parent()->SetActive(_definition.ShowPrice);
    if (_definition.ShowPrice) {
        _priceFrameText->SetText(_definition.Price);
        _priceFrameIcon->SetSprite(_definition.PriceIcon);
    } else {
        // With no price beside it, the caption takes the configured width and keeps its height.
        _singleButtonCaption->SetSize({_captionWidthWithoutPrice, _singleButtonCaption->Size().y});
    }
}

}  // namespace pawlora
