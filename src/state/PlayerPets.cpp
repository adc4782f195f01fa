#include "state/PlayerPets.h"

#include "state/KeyedListMerge.h"

namespace pawlora {

using engine::Json;

PlayerPets::PlayerPets() {
    SubscribeToObject(SelectedPetId);
    SubscribeToCollection(OwnedPets);
}

OwnedPetData& PlayerPets::AddOwnedPet(std::unique_ptr<OwnedPetData> pet) {
    OwnedPetData& added = *_everyPet.emplace_back(std::move(pet));
    OwnedPets.Add(&added);
    return added;
}

OwnedPetData* PlayerPets::GetPetById(int id) const {
    const auto found = std::ranges::find(OwnedPets, id, &OwnedPetData::PetId);
    return found == OwnedPets.end() ? nullptr : *found;
}

void PlayerPets::ClearProperties() {
    OwnedPets.Clear();
    SelectedPetId.SetAndNotify(STARTING_PET_ID);
}

Json PlayerPets::ToJson() const {
    Json pets = Json::Array();
    for (const OwnedPetData* pet : OwnedPets) pets.Push(*pet);
    return Json::Object({{"SelectedPetId", SelectedPetId.Value()}, {"OwnedPets", pets}});
}

void PlayerPets::ReadJson(const Json& json, KeyedLists mode) {
    // The pets come first, so that whoever hears of a new selection can look the pet up.
    ReadKeyedList(json["OwnedPets"], mode, OwnedPets.Items(), [this](int petId, const Json& item) {
        auto pet = std::make_unique<OwnedPetData>(petId, "", 0, false, 0);
        pet->ReadJson(item);
        AddOwnedPet(std::move(pet));
    });
    ReactiveConverter::ReadJson(json, "SelectedPetId", SelectedPetId);
}

}  // namespace pawlora
