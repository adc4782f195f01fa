/*
 * Keeps the owned pets and the selected one, and passes each request for a selection through the
 * selection rule. OwnedPets is the current list of plain pointers, while _everyPet owns the
 * objects and does not shrink when the list is cleared. Reading a document fills in or adds pets
 * first and then selects.
 */
#include "state/PlayerPets.h"

#include "engine/core/Log.h"
#include "state/KeyedListMerge.h"

namespace pawlora {

using engine::Json;

PlayerPets::PlayerPets() {
    SubscribeToObject(_selectedPetId);
    SubscribeToCollection(OwnedPets);
}

OwnedPetData& PlayerPets::AddOwnedPet(std::unique_ptr<OwnedPetData> pet) {
    // Ownership is taken before the list publishes the pet. Growth of _everyPet moves the
    // unique_ptrs, not the pets, so the reference stays good.
    OwnedPetData& added = *_everyPet.emplace_back(std::move(pet));
    OwnedPets.Add(&added);
    return added;
}

OwnedPetData* PlayerPets::GetPetById(int id) const {
    const auto found = std::ranges::find(OwnedPets, id, &OwnedPetData::PetId);
    return found == OwnedPets.end() ? nullptr : *found;
}

void PlayerPets::Select(int petId) {
    _selectedPetId.Set(SelectionInPlaceOf(petId));
}

void PlayerPets::SetSelectionRule(std::function<bool(int)> canBeSelected) {
    _canBeSelected = std::move(canBeSelected);
    // The current selection may fail the new rule, so it goes through Select again.
    Select(_selectedPetId.Value());
}

int PlayerPets::SelectionInPlaceOf(int petId) const {
    // No selection, and any id while no rule is set, pass unchecked. Ownership is not tested here
    // either: an id that the rule takes is returned even if no such pet is owned.
    if (petId == STARTING_PET_ID || !_canBeSelected || _canBeSelected(petId)) return petId;
    // The search follows the order of the list: with pets 3, 5 and 8 owned and a rule that takes
    // only 8, asking for 3 gives 8.
    const auto other =
        std::ranges::find_if(OwnedPets, [this](const OwnedPetData* pet) { return _canBeSelected(pet->PetId); });
    if (other == OwnedPets.end()) {
        engine::Log::Info("Pet {} cannot be selected, nor can another owned one: a first pet is to be chosen", petId);
        return STARTING_PET_ID;
    }
    engine::Log::Info("Pet {} cannot be selected; pet {} is selected instead", petId, (*other)->PetId);
    return (*other)->PetId;
}

void PlayerPets::KeepUsageDatesUpTo(engine::DateTime now) {
    for (OwnedPetData* pet : OwnedPets.Items()) pet->KeepUsageDatesUpTo(now);
}

void PlayerPets::ClearProperties() {
    // Emptying the list publishes nothing, so subscribers learn of it through the selection's
    // notification.
    OwnedPets.Clear();
    _selectedPetId.SetAndNotify(STARTING_PET_ID);
}

Json PlayerPets::ToJson() const {
    Json pets = Json::Array();
    for (const OwnedPetData* pet : OwnedPets) pets.Push(*pet);
    return Json::Object({{"SelectedPetId", _selectedPetId.Value()}, {"OwnedPets", pets}});
}

void PlayerPets::ReadJson(const Json& json, KeyedLists mode) {
    // The pets come first, so that whoever hears of a new selection can look the pet up.
    ReadKeyedList(json["OwnedPets"], mode, OwnedPets.Items(), [this](int petId, const Json& item) {
        // The blank pet is filled before it is added, so listeners to the list get a complete
        // record, and an item that throws adds no pet.
        auto pet = std::make_unique<OwnedPetData>(petId, "", 0, false, 0);
        pet->ReadJson(item);
        AddOwnedPet(std::move(pet));
    });
    // Read aside, so that nobody hears of a selection that is refused.
    ReactiveInt selection{_selectedPetId.Value()};
    // Without a SelectedPetId in the document the current selection stays in the copy and is
    // checked again.
    ReactiveConverter::ReadJson(json, "SelectedPetId", selection);
    Select(selection.Value());
}

}  // namespace pawlora
