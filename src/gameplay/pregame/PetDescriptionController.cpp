/*
 * Replaces the nodes above and below a pet when a different one is to be described.
 */
#include "gameplay/pregame/PetDescriptionController.h"

namespace pawlora {

void PreGamePlayDescription::Dispose() const {
    if (TopDescription) TopDescription->Destroy();
    if (BottomDescription) BottomDescription->Destroy();
}

void PetDescriptionController::ShowDescriptionFor(int petId) {
    // Stores the new id and compares the former in one step; the first call finds an empty
    // optional and goes on.
    if (std::exchange(_visiblePetId, petId) == petId) return;
    _visibleDescription.Dispose();
    _visibleDescription.BottomDescription = _bottomFactory.Create(petId, *_settings.BottomBarSpawnPoint);
    _visibleDescription.TopDescription = _topFactory.Create(petId, *_settings.TopBarSpawnPoint);
}

}  // namespace pawlora
