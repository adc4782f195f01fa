#pragma once

#include "contracts/Engine.h"
#include "state/OwnedPetData.h"

namespace pawlora {

class PetCollectionUtility;
class PlayerPets;
class PlayerResources;

/// The level and the cards that a progress bar shows, and the payment for a stage-up.
class PetProgressModel {
public:
    PetProgressModel(PlayerPets& pets, PetCollectionUtility& petCollection, PlayerResources& resources,
                     SignalBus& signals)
        : _pets(pets), _petCollection(petCollection), _resources(resources), _signals(signals) {}

    int PetId() const { return _petId; }
    /// To the player's own record of that pet, if there is one.
    void Bind(int petId);
    void BindToCurrentPet();
    /// Goes on with a copy, so that added cards are only shown.
    void SavePetCardsState();

    bool HasPetData() const { return _petData != nullptr; }
    int GetLevel() const { return _petData ? _petData->Level.Value() : 0; }
    int GetCardsAmount() const { return _petData ? _petData->Cards.Value() : 0; }
    /// At the pet's present level, and at the one after it; -1 at the last.
    int CardsNeeded() const;
    int CardsNeededAfterStageUp() const;

    void AddCards(int amount);
    /// Coins, cards and level change in one step, which checks nothing.
    void DoTheStageUp();

private:
    void ConsumeCoins();
    void ConsumeCards() { AddCards(-CardsNeeded()); }
    void IncreasePetLevel() { _petData->Level.Set(GetLevel() + 1); }

    PlayerPets& _pets;
    PetCollectionUtility& _petCollection;
    PlayerResources& _resources;
    SignalBus& _signals;
    int _petId = -1;
    OwnedPetData* _petData = nullptr;
    std::unique_ptr<OwnedPetData> _detached;
};

}  // namespace pawlora
