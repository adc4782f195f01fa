/*
 * Connects the panel's buttons to the pet collection and to the view that plays the show.
 * Construct comes first, then InitData, then Show, since each uses what the one before set up.
 * Confirming the name starts the power-up part; claiming destroys the panel, which is what
 * IsAllowedToContinue looks for.
 */
#include "pets/unlock/PetUnlockPanel.h"

#include "pets/rules/PetCollectionUtility.h"
#include "pets/unlock/PetUnlockPanelViewPresenter.h"
#include "pets/views/AnimatedPetManager.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

static const RegisterComponent<PetUnlockPanel> registerPetUnlockPanel{"PetUnlockPanel"};

Ref<PetUnlockPanel> PetUnlockPanel::Create(Node& parent) {
    return TemplateRef("Pets/PetUnlockPanel").Instantiate<PetUnlockPanel>(parent);
}

void PetUnlockPanel::Describe(Fields& fields) {
    fields("view", _view);
    fields("pet", _petTemplate);
}

void PetUnlockPanel::Construct(PetCollectionUtility& petCollection, PowerUpsPanel::Factory& powerUpsFactory) {
    _petCollection = &petCollection;
    _powerUpsFactory = &powerUpsFactory;
    _view->NameField().ConfirmButton().Clicked.Subscribe(*this, &PetUnlockPanel::OnPetNameConfirmed);
    _view->ClaimButton().Clicked.Subscribe(*this, &PetUnlockPanel::OnPetClaimConfirmed);
}

void PetUnlockPanel::InitData(int petId) {
    const PetDefinition* definition = _petCollection->GetPetDefinition(petId);
    // Thrown before anything is created or renamed, so an unknown id leaves the panel as it was.
    if (!definition) throw std::invalid_argument(fmt::format("Pet {} has no definition", petId));
    _petId = petId;
    const auto pet = _petTemplate.Instantiate<AnimatedPetManager>(_view->PetSpawnPoint(), About(petId));
    const auto powerUps = _powerUpsFactory->Create(PowerUpsPanel::Type::Evolution, petId, _view->PowerUpsSpawnPoint());
    // Gives the pet a name at once, until the player's text replaces it.
    _petCollection->ChangePetName(petId, definition->Name);
    _view->PrepareForAnimation(*definition, *pet, *powerUps);
}

void PetUnlockPanel::Show() {
    _view->PlayReception();
}

void PetUnlockPanel::OnPetNameConfirmed() {
    // A second confirmation would play the power-up sequence again.
    _view->NameField().ConfirmButton().Clicked.Unsubscribe(*this);
    StoreTypedName();
    _view->PlayPowerUpUnlock();
}

void PetUnlockPanel::OnPetClaimConfirmed() {
    // Stored again, as the text may have changed since it was confirmed.
    StoreTypedName();
    GetNode().Destroy();
}

void PetUnlockPanel::StoreTypedName() {
    _petCollection->ChangePetName(_petId, _view->NameField().Text());
}

}  // namespace pawlora
