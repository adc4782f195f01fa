#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "state/OwnedPetData.h"

namespace pawlora {

/// The player's pets, and the one that goes into levels. A pointer to a pet is good for the whole run.
class PlayerPets final : public ReactiveContainer {
public:
    /// No pet has been chosen yet.
    static constexpr int STARTING_PET_ID = -1;

    PlayerPets();

    /// Does not look for a pet with the same id: lookups find the first.
    OwnedPetData& AddOwnedPet(std::unique_ptr<OwnedPetData> pet);

    bool HasPet(int petId) const { return GetPetById(petId) != nullptr; }
    /// The pet that goes into levels, or STARTING_PET_ID. It changes only through Select.
    const ReactiveInt& SelectedPetId() const { return _selectedPetId; }
    /// Whether a pet is selected, owned or not.
    bool HasAnyPet() const { return SelectedPetId().Value() != STARTING_PET_ID; }
    /// Null for a pet that is not owned.
    OwnedPetData* GetPetById(int id) const;
    OwnedPetData* GetCurrentPet() const { return GetPetById(SelectedPetId().Value()); }
    std::vector<OwnedPetData*> GetAllOwnedPets() const { return OwnedPets.Items(); }

    /// The one way to change the selection, whoever asks: the player, the document read in, the debug tools. A pet that
    /// the selection rule refuses is never selected: the first owned pet that the rule takes is, or no pet, as for a
    /// new player, and that is published like any change. The refused pet stays owned as it is, for a later version
    /// may take it again. STARTING_PET_ID selects no pet.
    void Select(int petId);
    /// Which pets can be selected. Setting it applies it to the selection at once.
    void SetSelectionRule(std::function<bool(int petId)> canBeSelected);

    /// For every owned pet: OwnedPetData::KeepUsageDatesUpTo.
    void KeepUsageDatesUpTo(engine::DateTime now);

    void ClearProperties();
    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json, KeyedLists mode);

    engine::ObservableList<OwnedPetData*> OwnedPets;

private:
    int SelectionInPlaceOf(int petId) const;

    ReactiveInt _selectedPetId{STARTING_PET_ID};

    std::function<bool(int)> _canBeSelected;
    /// Keeps the pets of a cleared gamestate too: the screens that show them close only later.
    std::vector<std::unique_ptr<OwnedPetData>> _everyPet;
};

}  // namespace pawlora
