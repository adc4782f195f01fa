#pragma once

#include "contracts/AnalyticsSignal.h"
#include "engine/core/Scope.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerPets;
class PlayerProgress;
class PlayerResources;

/// Reports the course of every level, and the player's progress and choice of pet, for as long as the gameplay scene
/// that binds it is open.
class GameplayAnalyticsCollector final : public engine::Object, public engine::IInitializable {
public:
    GameplayAnalyticsCollector(engine::SignalBus& signals, PlayerProgress& progress, PlayerPets& pets,
                               PlayerResources& resources, PetCollectionUtility& petCollection,
                               PawloraLevelDataUtility& levels)
        : _signals(signals),
          _progress(progress),
          _pets(pets),
          _resources(resources),
          _petCollection(petCollection),
          _levels(levels) {}

    void Initialize() override;

private:
    void WatchRefills();
    void SendGameStart();
    void SendOutOfMoves();
    void SendGameEnd(bool isWin);
    void Fire(const char* eventName, AnalyticsParams params);
    int SelectedPetLevel() const;

    engine::SignalBus& _signals;
    PlayerProgress& _progress;
    PlayerPets& _pets;
    PlayerResources& _resources;
    PetCollectionUtility& _petCollection;
    PawloraLevelDataUtility& _levels;
    engine::Subscription _refills;
};

}  // namespace pawlora
