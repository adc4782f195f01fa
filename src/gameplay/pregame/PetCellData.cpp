/*
 * Builds the carousel's list by offering pets in order of priority and keeping the first entry for
 * each id.
 */
#include "gameplay/pregame/PetCellData.h"

#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

std::vector<PetCellData> PetCellDataSpawner::CreatePreGamePlayPetData() const {
    std::vector<PetCellData> cells;
    const auto addOnce = [&](PetCellData cell) {
        if (std::ranges::count(cells, cell.PetId, &PetCellData::PetId) == 0 && _petCollection.CanBeShown(cell.PetId))
            cells.push_back(cell);
    };
    // Added without a mark, so the pet's owned entry is later dropped as a duplicate. With 1
    // selected, 1 and 3 owned and all showable, the list is 1, 3, 0.
    if (_playerPets.SelectedPetId().Value() >= 0) addOnce({_playerPets.SelectedPetId().Value()});
    for (OwnedPetData* pet : _playerPets.OwnedPets) addOnce({pet->PetId, &pet->IsNewPet});
    for (const int teaser : {0, 1}) addOnce({teaser});
    return cells;
}

}  // namespace pawlora
