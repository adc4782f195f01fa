/*
 * Shows a pet's picture for its evolution stage on one of three backgrounds. Construct draws the
 * picture once and then ties the background to the pet's level-up flag, while the sprites and tilt
 * angles come from settings shared by the photos.
 */
#include "pets/views/PetPhoto.h"

#include "engine/core/Random.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

static const RegisterComponent<PetPhoto> registerPetPhoto{"PetPhoto"};

PetPhoto::Settings::Settings() {
    ReadData("Config/PetPhoto.xml", [this](Fields& fields) {
        fields("backgrounds", _backgroundGradients);
        fields("angles", _collectionElementAngles);
        // GetPhotoAngle takes its index modulo the number of angles, so an empty list would divide
        // by zero.
        if (_collectionElementAngles.empty()) _collectionElementAngles.push_back(0);
    });
}

float PetPhoto::Settings::GetRandomPhotoAngle() const {
    // Any number will do, because GetPhotoAngle wraps it: with 3 angles, 7 picks the one at index
    // 1.
    return GetPhotoAngle(Random::Cosmetic().Next());
}

Ref<PetPhoto> PetPhoto::Create(Node& parent, int petId, const char* kind) {
    return TemplateRef(kind).Instantiate<PetPhoto>(parent, About(petId));
}

void PetPhoto::Describe(Fields& fields) {
    fields("background", _background);
    fields("pet", _petImage);
}

void PetPhoto::Construct(ShownPet& pet, PetCollectionUtility& petCollection) {
    _petId = pet.Id;
    _petCollection = &petCollection;
    UpdatePetPhoto();
    // A locked pet gets the regular or last-level background once and follows nothing. For an
    // unlocked one the background is set only through the subscription below.
    if (!petCollection.IsPetUnlocked(_petId)) return UpdateBackground(false);
    _isLevelUpAvailable = petCollection.IsLevelUpAvailableProperty(_petId);
    _isLevelUpAvailable->Subscribe(*this, &PetPhoto::UpdateBackground);
}

void PetPhoto::UpdatePetPhoto() {
    const PetDefinition* definition = _petCollection->GetPetDefinition(_petId);
    _petImage->SetEnabled(definition != nullptr);
    if (definition) _petImage->SetSprite(definition->GetPetPhotoForStage(_petCollection->GetPetEvolutionStage(_petId)));
}

void PetPhoto::UpdateBackground(bool isLevelUpAvailable) {
    const Settings& settings = Settings::Get();
    // Tested before the flag, so a pet at its last level keeps that background whatever the flag
    // says.
    if (_petCollection->GetCardsToReachNextLevel(_petId) == PetCollectionUtility::NoNextLevel) {
        _background->SetSprite(settings.GetMaxStageBackground());
    } else {
        _background->SetSprite(isLevelUpAvailable ? settings.GetLevelUpAvailableBackground()
                                                  : settings.GetRegularBackground());
    }
}

}  // namespace pawlora
