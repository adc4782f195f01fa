#pragma once

#include "contracts/Engine.h"
#include "contracts/LevelData.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PlayerPets;

/// The data text of the pre-game window.
struct PreGamePlayCreationParameters {
    int LevelNumber = 0;  ///< Global.
    pawlora::LevelData LevelData;

    Json ToJson() const;
    void ReadJson(const Json& json);
};

class PreGameplayHelper {
public:
    PreGameplayHelper(PawloraLevelDataUtility& levels, SignalBus& signals, PlayerPets& pets)
        : _levels(levels), _signals(signals), _pets(pets) {}

    /// For a player without a pet the level itself, which begins with the choice of a first pet.
    void OpenPreGamePlayWindowFor(const LevelData& level);

private:
    PawloraLevelDataUtility& _levels;
    SignalBus& _signals;
    PlayerPets& _pets;
};

}  // namespace pawlora
