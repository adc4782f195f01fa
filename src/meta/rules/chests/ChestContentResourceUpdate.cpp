/*
 * Opens a chest in one pass: takes its price, draws its contents and adds them to the player's
 * resources and pets. OpenChest drives this through UpdateChestCurrency and Grant, and returns a
 * record of each item with the amount held before. Claim adds nothing to the player's state; it
 * takes those grants and fires the signals for the other views.
 */
#include "meta/rules/chests/ChestContentResourceUpdate.h"

#include <algorithm>

#include "app/localisation/LocalizationManager.h"
#include "contracts/PetSignals.h"
#include "contracts/TopBarSignals.h"
#include "meta/rules/Earn.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerPetsResources.h"
#include "state/PlayerResources.h"

namespace pawlora {

// The two cost objects are copied into members, so asking a price here leaves the last asked count
// of other copies alone.
ChestContentResourceUpdate::ChestContentResourceUpdate(PlayerResources& resources, PlayerPetsResources& petResources,
                                                       PetCollectionUtility& pets,
                                                       StarChestCurrencyNeedToOpen& starCost,
                                                       AnimalChestCurrencyNeedToOpen& animalCost,
                                                       StarChestContentFactory& starContents,
                                                       AnimalChestContentFactory& animalContents, SignalBus& signals)
    : _resources(resources),
      _petResources(petResources),
      _pets(pets),
      _starCost(starCost),
      _animalCost(animalCost),
      _starContents(starContents),
      _animalContents(animalContents),
      _signals(signals) {}

std::vector<ChestGrant> ChestContentResourceUpdate::OpenChest(ChestType type,
                                                              const std::function<void(const ChestGrant&)>& show) {
    // Paying must come first: the price depends on the count of opened chests, and Create raises
    // that count.
    UpdateChestCurrency(type);
    const ChestContent content = type == ChestType::STAR_CHEST ? _starContents.Create() : _animalContents.Create();

    std::vector<ChestGrant> grants;
    for (const ChestItemData& item : content.Items) {
        const std::optional<ChestGrant> grant = Grant(item);
        if (!grant) continue;
        if (show) Guarded(nullptr, [&] { show(*grant); });
        // The id comes from the grant, because Grant resolves the current pet on its own copy and
        // item still holds the unresolved one.
        if (item.Type == ChestItemType::PET) Earn(_pets.GetPetDataById(grant->Item.Id)->Cards, item.Amount);
        grants.push_back(*grant);
    }
    return grants;
}

std::optional<ChestGrant> ChestContentResourceUpdate::Grant(ChestItemData item) {
    if (item.Type != ChestItemType::PET) {
        // The amount has to be read before UpdateResource raises it.
        const ChestGrant grant{item, _resources.GetItemAmount(item.Type)};
        UpdateResource(item);
        return grant;
    }

    // Clearing the flag while filling in the id makes the grant name one definite pet, even if the
    // current pet changes before Claim.
    if (std::exchange(item.UseCurrentPet, false)) item.Id = _pets.GetCurrentPetId();
    // A pet that cannot be shown gives no grant, so OpenChest skips the item and leaves it out of
    // its result.
    if (!_pets.CanBeShown(item.Id)) return std::nullopt;
    const ChestGrant grant{item, _petResources.GetPetItemAmount(item.Id), !_pets.IsPetUnlocked(item.Id)};
    if (grant.IsNewPet) AddPetToOwnPets(item);
    UpdateResource(item);
    return grant;
}

void ChestContentResourceUpdate::Claim(const std::vector<ChestGrant>& grants) {
    for (const ChestGrant& grant : grants) {
        if (grant.Item.Type == ChestItemType::PET) _signals.Fire(UpdateViewsByPetIdSignal{grant.Item.Id});
    }
    // However many new pets there are, the rebuild is signalled once.
    if (std::ranges::any_of(grants, &ChestGrant::IsNewPet)) _signals.Fire<RebuildCollectionViewSignal>();
    _signals.Fire<UpdateCountersSignal>();
}

void ChestContentResourceUpdate::UpdateChestCurrency(ChestType type) {
    const auto pay = [](Observable<int>& balance, IChestCurrencyNeedToOpen& cost) {
        // A balance of 12 against a price of 20 ends at 0, not at -8.
        balance.Set(std::max(0, balance.Value() - cost.GetChestCurrencyNeedToOpen()));
    };
    if (type == ChestType::STAR_CHEST) pay(_resources.Stars, _starCost);
    if (type == ChestType::ANIMAL_CHEST) pay(_resources.Keys, _animalCost);
}

void ChestContentResourceUpdate::UpdateResource(const ChestItemData& item) {
    if (item.Type == ChestItemType::PET) {
        _petResources.AddPetItemAmount(item.Id, item.Amount);
    } else if (auto* count = _resources.GetResource(item.Type)) {
        Earn(*count, item.Amount);
    }
}

void ChestContentResourceUpdate::AddPetToOwnPets(const ChestItemData& item) {
    // Ids count from 0 and the name keys from 1: id 0 looks up IDS_PET1_NAME.
    _pets.AddPetToCollection(item.Id, LocalizationManager::GetText(fmt::format("IDS_PET{}_NAME", item.Id + 1)));
}

}  // namespace pawlora
