#pragma once

#include "pets/details/PetDetailedWindowPresenter.h"

namespace pawlora {

class PetCollectionUtility;
struct PetDefinition;
struct ShownPet;

/// What the detail window reads and writes of its pet, which is owned and has a definition.
class PetDetailedWindowModel {
public:
    PetDetailedWindowModel(ShownPet& pet, PetCollectionUtility& petCollection);

    const PetDefinition& Definition() const;
    std::string GetPetName() const;
    void SavePetName(const std::string& name);
    /// The analytics call a level a stage.
    int GetPetStage() const;
    int GetEvolutionStage() const;
    StageUpOffer GetOffer() const;
    /// Whether this would be the first stage-up of the game.
    bool IsTutorialStageUp() const;

    const int PetId;

private:
    PetCollectionUtility& _petCollection;
};

}  // namespace pawlora
