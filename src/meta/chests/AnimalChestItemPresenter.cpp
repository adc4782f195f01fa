/*
 * Shows pet cards won from a chest. OnSpawned prepares the view, its progress bar and, for a new
 * pet, the unlock panel; OnItemPlaced then builds the animation from that state, and
 * SetDataWhenSkip sets the final look without it.
 */
#include "meta/chests/AnimalChestItemPresenter.h"

#include "engine/animation/Particles.h"
#include "engine/tween/Tweens.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/unlock/PetUnlockPanel.h"
#include "pets/views/PetProgressFacade.h"

namespace pawlora {

static const RegisterComponent<AnimalChestItemPresenter> registerAnimalChestItemPresenter{"AnimalChestItemPresenter"};

void AnimalChestItemPresenter::Describe(Fields& fields) {
    BaseChestItemPresenter::Describe(fields);
    fields("newPetText", _newPetText);
    fields("newPetParticles", _newPetParticles);
    fields("progressParent", _progressParent);
}

void AnimalChestItemPresenter::OnSpawned(const ChestGrant& grant, Node& unlockPanelParent) {
    const int petId = grant.Item.Id;
    Reinitialize(grant, _pets->GetPetDefinition(petId)->TranslateTokenIds);
    _progressParent->DestroyChildren();
    _petProgress = PetProgressFacade::Create(*_progressParent, petId);
    // The state is saved before the cards are granted, so that the later sequence can add them to
    // the old progress.
    _petProgress->SavePetCardsState();
    _newPetText->SetScale(0);
    Particles::StopAll(*_newPetParticles);

    // Assigned in both cases, so a view spawned again does not keep the panel of an earlier pet.
    _unlockPanel = grant.IsNewPet ? PetUnlockPanel::Create(unlockPanelParent) : nullptr;
    if (_unlockPanel) _unlockPanel->InitData(petId);
}

Sequence AnimalChestItemPresenter::OnItemPlaced() {
    constexpr float PetProgressDuration = 1;
    Sequence placed(*this);
    if (_grant.IsNewPet) {
        // The particles wait until the label has reached full size; the amount and the card count
        // follow after that.
        placed.Append(ScaleTo(_newPetText, 1, 0.5f).Ease(Ease::OutBack)).AppendCallback([this] {
            Particles::PlayAll(*_newPetParticles);
        });
    }
    return placed.Append(BaseChestItemPresenter::OnItemPlaced())
        .Append(_petProgress->GetAddCardSequence(_grant.Item.Amount, PetProgressDuration));
}

void AnimalChestItemPresenter::SetDataWhenSkip() {
    BaseChestItemPresenter::SetDataWhenSkip();
    // For a pet already owned the label stays at the zero scale set in OnSpawned.
    if (!_grant.IsNewPet) return;
    _newPetText->SetScale(1);
    Particles::PlayAll(*_newPetParticles);
}

}  // namespace pawlora
