#pragma once

#include <vector>

#include "state/PlayerPets.h"

namespace pawlora {

/// One pet of the carousel before a level.
struct PetCellData {
    int PetId = 0;
    /// The owned pet's own mark, so that clearing it is remembered. Null for an entry that is never new.
    ReactiveBool* IsNewPet = nullptr;
};

class PetCellDataSpawner {
public:
    explicit PetCellDataSpawner(PlayerPets& playerPets) : _playerPets(playerPets) {}

    /// The selected pet, the other owned ones, and then the game's first two as something to look forward to.
    std::vector<PetCellData> CreatePreGamePlayPetData() const;

private:
    PlayerPets& _playerPets;
};

}  // namespace pawlora
