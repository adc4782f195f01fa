/*
 * Draws one album card from the player's current data and answers taps on it. The pet's id is
 * fixed in Construct; Initialize comes next, as it sets the photo's angle, joins the button and
 * does the first refresh. Every later refresh goes through UpdateElementData, which can turn a
 * locked card into an unlocked one by making its photo anew.
 */
#include "pets/album/CollectionElement.h"

#include "app/localisation/TextData.h"
#include "contracts/FloatingTextSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/tween/Tweens.h"
#include "pets/details/PetDetailedWindowController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetPhoto.h"
#include "pets/views/PetProgressFacade.h"
#include "pets/views/ShownPet.h"
#include "state/OwnedPetData.h"

namespace pawlora {

static const RegisterComponent<CollectionElement> registerCollectionElement{"CollectionElement"};

void CollectionElement::Describe(Fields& fields) {
    fields("button", _button);
    fields("petPhotoTransform", _petPhotoTransform);
    fields("petProgress", _petProgress);
    fields("textData", _textData);
}

void CollectionElement::Construct(ShownPet& pet, PetCollectionUtility& petCollection, SignalBus& signalBus) {
    _petId = pet.Id;
    _petCollection = &petCollection;
    _signalBus = &signalBus;
}

void CollectionElement::Initialize(float photoAngle) {
    _photoAngle = photoAngle;
    GetNode().SetName(fmt::format("{}{}", GetNode().Name(), _petId));
    _button->Clicked.Subscribe(*this, &CollectionElement::OnClick);
    UpdateElementData();
}

void CollectionElement::UpdateElementData() {
    const OwnedPetData* pet = _petCollection->GetPetDataById(_petId);
    _isLockedPhoto = !pet;
    // It is the level to come that must be a stage-up: for a pet at level 4, level 5 is asked
    // about.
    _isNewPowerUpAvailable = pet && pet->Cards.Value() >= _petCollection->GetCardsToReachNextLevel(_petId) &&
                             _petCollection->IsStageUpLevel(pet->Level.Value() + 1, _petId);
    ShowPhoto();
    _petProgress->UpdatePetProgress();
    _petProgress->GetNode().SetActive(!_isLockedPhoto);

    // A card left without a pet gets no new subscription, so the old one is ended first; otherwise
    // the former data could still switch the text on. ShowInfoText reads _isNewPowerUpAvailable,
    // which therefore has to be set by now.
    _newPetMark.Cancel();
    if (!pet) return ShowInfoText(false);
    _newPetMark = pet->IsNewPet.Subscribe(*this, &CollectionElement::ShowInfoText);
}

void CollectionElement::ShowPhoto() {
    if (_currentPetPhoto) _currentPetPhoto->GetNode().Destroy();
    _currentPetPhoto = PetPhoto::Create(*_petPhotoTransform, _petId,
                                        _isLockedPhoto ? PetPhoto::LOCKED_PET_PHOTO : PetPhoto::UNLOCKED_PET_PHOTO);
    _currentPetPhoto->RotateFrame(_photoAngle);
}

void CollectionElement::ShowInfoText(bool isNewPet) {
    _textData->GetNode().SetActive(isNewPet || _isNewPowerUpAvailable);
    // When both are true, the power-up's text takes the place of "new".
    _textData->UpdateText(_isNewPowerUpAvailable ? TEXT_TYPE::NewPowerUp : TEXT_TYPE::New);
}

void CollectionElement::OnClick() {
    _punchTween.Kill(true);
    _punchTween = PunchScale(_petPhotoTransform, {-0.1f, -0.15f}, 0.3f);
    OwnedPetData* pet = _petCollection->GetPetDataById(_petId);
    // The data is looked up afresh, but the photo counts too: a card still drawn as locked gives
    // the hint until it is refreshed, even if the pet has been found meanwhile.
    if (_isLockedPhoto || !pet) return _signalBus->Fire(ShowFloatingTextSignal{LOCKED_PET_INTERACTION_IDS});
    pet->IsNewPet.Set(false);
    _signalBus->Fire(ShowWindowSignal{WindowType::PET_DETAILED_WINDOW,
                                      PetDetailedWindowController::CreationParameters{_petId}.ToJson()});
}

}  // namespace pawlora
