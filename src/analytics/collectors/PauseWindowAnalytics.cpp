/*
 * Reports which button was pressed in the pause window, together with the board, the game number
 * and the selected pet. Everything is read at the moment of the press.
 */
#include "analytics/collectors/PauseWindowAnalytics.h"

#include "analytics/collectors/CommonParams.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"

namespace pawlora {

void PauseWindowAnalytics::SendOnButtonClicked(Action action) {
    // The selected id may be of a pet the player does not have. The evolution stage is then not
    // looked up, and 0 is sent with that id.
    const int petId = _pets.SelectedPetId().Value();
    // Here alone "Pet_stage" is the evolution stage; everywhere else it is the pet's level.
    const int stage = _pets.HasPet(petId) ? _petCollection.GetPetCurrentEvolutionStage(petId) : 0;
    _signals.Fire(AnalyticsSignal{AnalyticsEventName::PAUSE,
                                  AnalyticsEventCategory::Game,
                                  {BoardIdParam(_levels),
                                   GameNumberParam(),
                                   {"Action", LowerCaseName(action)},
                                   {"Pet_id", petId},
                                   {"Pet_stage", stage}}});
}

}  // namespace pawlora
