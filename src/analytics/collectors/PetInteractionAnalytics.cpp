/*
 * Fires PET_TAPPED with a pet id, a pet level and a board id. SendAnalytics gathers the values at
 * the tap and leaves the board to BoardId.
 */
#include "analytics/collectors/PetInteractionAnalytics.h"

#include "contracts/AnalyticsSignal.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"

namespace pawlora {

void IPetInteractionAnalytics::SendAnalytics() {
    const int selectedPetLevel = _petCollection.GetPetLevel(_pets.SelectedPetId().Value());
    _signals.Fire(AnalyticsSignal{AnalyticsEventName::PET_TAPPED,
                                  AnalyticsEventCategory::Game,
                                  {{"Pet_stage", selectedPetLevel}, {"Pet_id", _petId}, {"Board_id", BoardId()}}});
}

// Gives the same level description that BoardIdParam sends, so taps can be matched with the other
// events of that board.
std::string GamePlayInteractionAnalytics::BoardId() const {
    return _levels.GetCurrentLevelDescription();
}

}  // namespace pawlora
