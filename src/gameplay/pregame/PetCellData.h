#pragma once

#include <vector>

#include "state/PlayerPets.h"

namespace pawlora {

class PetCollectionUtility;

/// One pet of the carousel before a level.
struct PetCellData {
    int PetId = 0;
    /// The owned pet's own mark, so that clearing it is remembered. Null for an entry that is never new.
    ReactiveBool* IsNewPet = nullptr;
};

class PetCellDataSpawner {
public:
    PetCellDataSpawner(PlayerPets& playerPets, const PetCollectionUtility& petCollection)
        : _playerPets(playerPets), _petCollection(petCollection) {}

    /// The selected pet, the other owned ones, and then the game's first two as something to look forward to. A pet
    /// that cannot be shown is left out.
    std::vector<PetCellData> CreatePreGamePlayPetData() const;

private:
    PlayerPets& _playerPets;
    const PetCollectionUtility& _petCollection;
};

}  // namespace pawlora
