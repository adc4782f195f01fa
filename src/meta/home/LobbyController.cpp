/*
 * Creates a view of the current pet when the scene starts and refreshes its skin on each update
 * signal. Without a current pet, no view is made.
 */
#include "meta/home/LobbyController.h"

#include "contracts/PetSignals.h"
#include "pets/views/AnimatedPetManager.h"
#include "state/PlayerPets.h"

namespace pawlora {

static const RegisterComponent<LobbyController> registerLobbyController{"LobbyController"};

void LobbyController::Construct(PlayerPets& pets, SignalBus& signals) {
    if (pets.GetCurrentPet()) _petId = pets.SelectedPetId().Value();
    signals.Subscribe<UpdateViewsByPetIdSignal>(*this, &LobbyController::UpdateView);
}

void LobbyController::Start() {
    if (_petId) _pet = UIPetManager::Create(*_petSpawnTransform, *_petId);
}

void LobbyController::UpdateView() {
    // The subscription is made in Construct, so a signal can arrive before Start has created the
    // view.
    if (_pet) _pet->UpdatePetSkin(*_petId);
}

}  // namespace pawlora
