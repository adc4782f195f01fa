#include "gameplay/pregame/PetCellData.h"

#include "pets/rules/PetDefinition.h"

namespace pawlora {

std::vector<PetCellData> PetCellDataSpawner::CreatePreGamePlayPetData() const {
    std::vector<PetCellData> cells;
    std::vector<int> undefined;
    const auto addOnce = [&](PetCellData cell) {
        if (std::ranges::count(cells, cell.PetId, &PetCellData::PetId) != 0) return;
        if (std::ranges::count(undefined, cell.PetId) != 0) return;
        if (std::ranges::count(_definitions.Pets, cell.PetId, &PetDefinition::PetId) == 0) {
            undefined.push_back(cell.PetId);
            return Log::Warning("Pet {} has no definition and is left out of the pets to play with", cell.PetId);
        }
        cells.push_back(cell);
    };
    if (_playerPets.SelectedPetId.Value() >= 0) addOnce({_playerPets.SelectedPetId.Value()});
    for (OwnedPetData* pet : _playerPets.OwnedPets) addOnce({pet->PetId, &pet->IsNewPet});
    for (const int teaser : {0, 1}) addOnce({teaser});
    return cells;
}

}  // namespace pawlora
