#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "meta/rules/chests/ChestContent.h"
#include "meta/rules/chests/ChestCurrencyNeedToOpen.h"

namespace pawlora {

class PetCollectionUtility;
class PlayerPetsResources;

/// One item of an opened chest.
struct ChestGrant {
    /// Pet cards name their pet by `Id`, also when the chest said "the current pet".
    ChestItemData Item;
    /// What the player had of it before; of a pet, its tokens.
    int InitialAmount = 0;
    bool IsNewPet = false;
};

/// What opening a chest does to the player's state. All of it happens at once; the window only shows it afterwards.
class ChestContentResourceUpdate {
public:
    ChestContentResourceUpdate(PlayerResources& resources, PlayerPetsResources& petResources,
                               PetCollectionUtility& pets, StarChestCurrencyNeedToOpen& starCost,
                               AnimalChestCurrencyNeedToOpen& animalCost, StarChestContentFactory& starContents,
                               AnimalChestContentFactory& animalContents, SignalBus& signals);

    /// Pays for the chest, whatever the balance, and grants its items, cards included. `show` sees each item when its
    /// pet is owned but has not had the cards yet, which is the moment to set up a progress bar.
    std::vector<ChestGrant> OpenChest(ChestType type, const std::function<void(const ChestGrant&)>& show = {});
    /// Tells the other screens what has changed, once the player has seen it.
    void Claim(const std::vector<ChestGrant>& grants);

    void UpdateChestCurrency(ChestType type);
    /// Of a pet this raises the tokens, not the cards.
    void UpdateResource(const ChestItemData& item);
    void AddPetToOwnPets(const ChestItemData& item);

private:
    std::optional<ChestGrant> Grant(ChestItemData item);

    PlayerResources& _resources;
    PlayerPetsResources& _petResources;
    PetCollectionUtility& _pets;
    StarChestCurrencyNeedToOpen _starCost;
    AnimalChestCurrencyNeedToOpen _animalCost;
    StarChestContentFactory& _starContents;
    AnimalChestContentFactory& _animalContents;
    SignalBus& _signals;
};

}  // namespace pawlora
