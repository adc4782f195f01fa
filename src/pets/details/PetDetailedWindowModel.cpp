/*
 * Answers questions about one pet by passing its id on to PetCollectionUtility at each call. The
 * id is the only pet state kept here, so level, cost and coins are read afresh, and a StageUpOffer
 * is a snapshot that ages as soon as they change.
 */
#include "pets/details/PetDetailedWindowModel.h"

#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

PetDetailedWindowModel::PetDetailedWindowModel(ShownPet& pet, PetCollectionUtility& petCollection)
    : PetId(pet.Id), _petCollection(petCollection) {}

const PetDefinition& PetDetailedWindowModel::Definition() const {
    // GetPetDefinition gives null for an undefined pet, so this rests on the window refusing such
    // pets when it is created.
    return *_petCollection.GetPetDefinition(PetId);
}

std::string PetDetailedWindowModel::GetPetName() const {
    return DisplayedPetName(*_petCollection.GetPetDataById(PetId), Definition());
}

void PetDetailedWindowModel::SavePetName(const std::string& name) {
    _petCollection.ChangePetName(PetId, name);
}

int PetDetailedWindowModel::GetPetStage() const {
    return _petCollection.GetPetLevel(PetId);
}

int PetDetailedWindowModel::GetEvolutionStage() const {
    return _petCollection.GetPetEvolutionStage(PetId);
}

StageUpOffer PetDetailedWindowModel::GetOffer() const {
    return {.IsAvailable = _petCollection.IsAnyStageUpAvailableFor(PetId),
            .IsAffordable = _petCollection.CanAffordStageUpByPetId(PetId),
            .IsEvolving = _petCollection.IsNextStepAnEvolution(PetId),
            .Cost = _petCollection.GetStageUpOrEvolveCost(PetId)};
}

bool PetDetailedWindowModel::IsTutorialStageUp() const {
    // A pet counts as available only with both cards and coins, and one pet above level 1 makes
    // this false.
    return !_petCollection.GetPetsAvailableForStageUp().empty() && !_petCollection.IsAnyPetAfterStageUp();
}

}  // namespace pawlora
