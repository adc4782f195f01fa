#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class PetCollectionUtility;
class RateUsHistory;

/// Leads from a won level to the map, by way of the rate-us window once the player has levelled a pet up.
class CheckRateUsWindowConditionsCommand final : public Object {
public:
    CheckRateUsWindowConditionsCommand(RateUsHistory& history, PetCollectionUtility& pets, SignalBus& signals);

private:
    void Execute();

    RateUsHistory& _history;
    PetCollectionUtility& _pets;
    SignalBus& _signals;
};

}  // namespace pawlora
