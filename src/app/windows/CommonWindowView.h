/*
 * Holds the parts of the dialog layout together with the definition that fills them. Construct has
 * to supply the signal bus before CloseWindow can fire on it, and OnSpawned has to supply the
 * definition before the window's callbacks mean anything.
 */
#pragma once

#include "app/localisation/LocalizableText.h"
#include "app/windows/CommonWindowDefinition.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace pawlora {

/// The one window that all dialogs share.
class CommonWindowView : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    void OnSpawned(CommonWindowDefinition definition);
    /// What the close button does.
    void CloseWindow();

    // Answers Default until OnSpawned has stored a definition.
    BackButtonHandlingType GetBackButtonActionType() override { return _definition.BackButtonHandlingType; }
    void OnClosed() override;

private:
    void SetUpButton(Button& button, const ButtonDescription& description);
    void SetUpPrice();

    Ref<LocalizableText> _header;
    Ref<LocalizableText> _textDescriptionLocalizableText;
    Ref<Image> _iconImage;
    Ref<Button> _singleButton;
    Ref<Button> _confirmButton;
    Ref<Button> _cancelButton;
    Ref<Button> _closeWindowButton;
    Ref<Label> _priceFrameText;
    Ref<Image> _priceFrameIcon;
    Ref<Node> _singleButtonCaption;
    // Used for a dialog without a price; the layout may override it.
    float _captionWidthWithoutPrice = 300;

    SignalBus* _signalBus = nullptr;
    // Kept after the set-up because its callbacks are still needed on closing, and they may be
    // what keeps a CommonWindowLogic alive.
    CommonWindowDefinition _definition;
};

}  // namespace pawlora
