/*
 * Reads and changes the cards and level of one pet through a single pointer, which leads either to
 * the player's record or to a private copy. Bind sets it to the record and SavePetCardsState to
 * the copy.
 */
#include "pets/views/PetProgressModel.h"

#include "contracts/TopBarSignals.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {

void PetProgressModel::Bind(int petId) {
    _petId = petId;
    _petData = _pets.GetPetById(petId);
}

void PetProgressModel::BindToCurrentPet() {
    Bind(_pets.SelectedPetId().Value());
}

void PetProgressModel::SavePetCardsState() {
    if (!_petData) return;
    // The copy is built in full before the assignment frees an earlier one, so a second call can
    // still read from that.
    _detached = std::make_unique<OwnedPetData>(_petId, _petData->Name.Value(), GetCardsAmount(),
                                               _petData->IsNewPet.Value(), GetLevel());
    _petData = _detached.get();
}

int PetProgressModel::CardsNeeded() const {
    return _petCollection.GetCardsToReachNextLevel(_petId);
}

int PetProgressModel::CardsNeededAfterStageUp() const {
    return _petCollection.GetCardsToReachNextLevel(_petId, GetLevel() + 1);
}

void PetProgressModel::AddCards(int amount) {
    if (_petData) _petData->Cards.Set(GetCardsAmount() + amount);
}

// The price and the cards are those of the old level, so the level rises last.
void PetProgressModel::DoTheStageUp() {
    if (!_petData) return;
    ConsumeCoins();
    ConsumeCards();
    IncreasePetLevel();
}

void PetProgressModel::ConsumeCoins() {
    _resources.Coins.Set(_resources.Coins.Value() - _petCollection.GetStageUpOrEvolveCost(_petId));
    // Sent after the coins are set, so a listener that reads them gets the new amount.
    _signals.Fire(UpdateCountersSignal{});
}

}  // namespace pawlora
