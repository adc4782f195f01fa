/*
 * Fires one game-category signal for a used power-up, with its pet and button, the board and
 * whether it was free.
 */
#include "analytics/collectors/SendPowerUpAnalyticsCommand.h"

#include <fmt/format.h>

#include "analytics/collectors/CommonParams.h"
#include "state/PlayerPets.h"

namespace pawlora {

void SendPowerUpAnalyticsCommand::Execute(int selectedButtonIndex, bool wasFree) {
    // Button indexes count from 0 but are reported from 1: pet 7 with index 0 gives "7_1". The pet
    // is the one selected when Execute runs.
    const std::string type = fmt::format("{}_{}", _pets.SelectedPetId().Value(), selectedButtonIndex + 1);
    _signals.Fire(AnalyticsSignal{AnalyticsEventName::POWER_UP_USAGE,
                                  AnalyticsEventCategory::Game,
                                  {{"Type", type}, BoardIdParam(_levels), {"Is_free", AsFlag(wasFree)}}});
}

}  // namespace pawlora
