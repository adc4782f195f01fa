/*
 * Lets the player type a pet's name and keeps the confirm button clickable only while there is
 * text. A press on the button while it is not clickable raises a floating text instead. While
 * enabled, the component stands in for the back key's previous handler, which it puts back when
 * disabled.
 */
#include "pets/views/PetNameInputField.h"

#include "contracts/FloatingTextSignals.h"
#include "pets/rules/PetDefinition.h"
#include "state/OwnedPetData.h"

namespace pawlora {

static const RegisterComponent<PetNameInputField> registerPetNameInputField{"PetNameInputField"};

std::string DisplayedPetName(const OwnedPetData& pet, const PetDefinition& definition) {
    // A stored name equal to the definition's key is looked up as a text; any other is shown as
    // stored.
    return pet.Name.Value() == definition.Name ? LocalizationManager::GetText(definition.Name) : pet.Name.Value();
}

void PetNameInputField::Describe(Fields& fields) {
    fields("inputField", _view.Field);
    fields("enableInputButton", _view.EnableInputButton);
    fields("confirmButton", _view.ConfirmButton);
    fields("noNameEnteredIds", _view.NoNameEnteredIds);
}

void PetNameInputField::Construct(NativeButtonHandler& backKey, SignalBus& signalBus) {
    _backKey = backKey;
    _signalBus = &signalBus;
    _view.EnableInputButton->Clicked.Subscribe(*this, &PetNameInputField::EnableNameInput);
    _view.ConfirmButton->OnClickWhenNotClickable.Subscribe(*this, &PetNameInputField::AnimateNoNameEntered);
    _view.Field->Value.Subscribe(
        *this, [this](const std::string& name) { ConfirmButton().IsClickableProperty.Set(!name.empty()); });
}

void PetNameInputField::OnEnable() {
    // Read before the next line, or the handler to return to would be this one.
    _displacedHandler = _backKey->CurrentBackButtonHandler();
    _backKey->SetCurrentBackButtonHandler(this);
}

void PetNameInputField::OnDisable() {
    // If another handler has taken the key since, it keeps it. The null test covers a disable
    // before Construct has run.
    if (_backKey && _backKey->CurrentBackButtonHandler() == this)
        _backKey->SetCurrentBackButtonHandler(_displacedHandler);
}

void PetNameInputField::Reset() {
    ConfirmButton().GetNode().SetScale(0);
    InputFieldTransform().SetScale(0);
}

void PetNameInputField::EnableNameInput() {
    // Selecting all the text lets the first typed letter replace the old name.
    _view.Field->Activate();
    _view.Field->SelectAll();
}

void PetNameInputField::AnimateNoNameEntered() {
    _signalBus->Fire(ShowFloatingTextSignal{_view.NoNameEnteredIds, ConfirmButton().GetNode().Position()});
}

}  // namespace pawlora
