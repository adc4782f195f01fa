#pragma once

#include "app/localisation/LocalizationManager.h"
#include "app/widgets/controls/ReactiveButton.h"
#include "app/windows/NativeButtonHandler.h"
#include "engine/ui/InputField.h"

namespace pawlora {

class OwnedPetData;
struct PetDefinition;

/// What the player reads as the pet's name. Until a name is confirmed the stored one is the definition's key.
std::string DisplayedPetName(const OwnedPetData& pet, const PetDefinition& definition);

struct PetNameInputView {
    Ref<InputField> Field;
    Ref<Button> EnableInputButton;
    Ref<ReactiveButton> ConfirmButton;
    TextKey NoNameEnteredIds;
};

/// A field for a pet's name, with a button that confirms any name but an empty one. While it is on show, a back key
/// that no window wants only ends the typing.
class PetNameInputField : public Component, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    void Construct(NativeButtonHandler& backKey, SignalBus& signalBus);
    void OnEnable() override;
    void OnDisable() override;
    void HandleBackButton() override { _view.Field->Deactivate(); }

    const std::string& Text() const { return _view.Field->Text(); }
    void SetText(std::string_view text) { _view.Field->SetText(text); }
    ReactiveButton& ConfirmButton() const { return *_view.ConfirmButton; }
    Node& InputFieldTransform() const { return _view.EnableInputButton->GetNode(); }
    Event<const std::string&>& OnEndEdit() const { return _view.Field->EditEnded; }
    /// Scales the field and the button to nothing, for the screen to grow them.
    void Reset();

private:
    void EnableNameInput();
    void AnimateNoNameEntered();

    PetNameInputView _view;
    Ref<NativeButtonHandler> _backKey;
    Ref<IBackButtonHandler> _displacedHandler;
    SignalBus* _signalBus = nullptr;
};

}  // namespace pawlora
