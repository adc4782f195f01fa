#pragma once

#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PlayerPets;

/// Run by the one panel on which a power-up was used.
class SendPowerUpAnalyticsCommand {
public:
    SendPowerUpAnalyticsCommand(engine::SignalBus& signals, PlayerPets& pets, PawloraLevelDataUtility& levels)
        : _signals(signals), _pets(pets), _levels(levels) {}

    void Execute(int selectedButtonIndex, bool wasFree);

private:
    engine::SignalBus& _signals;
    PlayerPets& _pets;
    PawloraLevelDataUtility& _levels;
};

}  // namespace pawlora
