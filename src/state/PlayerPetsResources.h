#pragma once

#include <memory>
#include <vector>

#include "state/ReactiveContainer.h"

namespace pawlora {

/// How many of one pet's items have come out of chests.
class PetItemResourcesData final : public ReactiveContainer {
public:
    PetItemResourcesData(int petId, int countResourcePlayerHave);

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);

    ReactiveInt CountResourcePlayerHave;
    const int PetId;
};

/// The chest tokens of every pet that ever got one. A pointer to a counter is good for the whole run.
class PlayerPetsResources final : public ReactiveContainer {
public:
    const std::vector<PetItemResourcesData*>& PetsItemResources() const { return _entries; }

    /// Null for a pet without an entry.
    ReactiveInt* GetResource(int petId) const;
    int GetPetItemAmount(int petId) const;
    void AddPetItemAmount(int petId, int amount) { SetAmount(petId, GetPetItemAmount(petId) + amount); }
    void SetPetItemAmountZero(int petId) { SetAmount(petId, 0); }

    void ClearProperties();
    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json, KeyedLists mode);

private:
    void SetAmount(int petId, int amount);
    void Append(std::unique_ptr<PetItemResourcesData> entry);

    std::vector<PetItemResourcesData*> _entries;
    /// Keeps the entries of a cleared gamestate too.
    std::vector<std::unique_ptr<PetItemResourcesData>> _everyEntry;
};

}  // namespace pawlora
