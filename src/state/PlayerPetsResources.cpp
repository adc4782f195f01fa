/*
 * Keeps one item counter per pet and creates an entry the first time an amount is set for a pet
 * without one. Lookups and saving go through _entries, while _everyEntry owns the objects, so
 * counters handed out earlier outlive a clear. Changes to a counter climb through its entry to the
 * container.
 */
#include "state/PlayerPetsResources.h"

#include "state/KeyedListMerge.h"

namespace pawlora {

using engine::Json;

PetItemResourcesData::PetItemResourcesData(int petId, int countResourcePlayerHave)
    : CountResourcePlayerHave(countResourcePlayerHave), PetId(petId) {
    SubscribeToObject(CountResourcePlayerHave);
}

Json PetItemResourcesData::ToJson() const {
    return Json::Object({{"CountResourcePlayerHave", CountResourcePlayerHave.Value()}, {"PetId", PetId}});
}

// Only the count is read; PetId is const and was fixed when the entry was built.
void PetItemResourcesData::ReadJson(const Json& json) {
    ReactiveConverter::ReadJson(json, "CountResourcePlayerHave", CountResourcePlayerHave);
}

ReactiveInt* PlayerPetsResources::GetResource(int petId) const {
    const auto found = std::ranges::find(_entries, petId, &PetItemResourcesData::PetId);
    return found == _entries.end() ? nullptr : &(*found)->CountResourcePlayerHave;
}

int PlayerPetsResources::GetPetItemAmount(int petId) const {
    const ReactiveInt* counter = GetResource(petId);
    return counter ? counter->Value() : 0;
}

void PlayerPetsResources::SetAmount(int petId, int amount) {
    // An existing counter is changed in place, which keeps pointers to it current. Adding 3 to a
    // pet that holds 2 sets 5 here; for a pet without an entry the sum is 0 + 3, and a new entry
    // starts at 3.
    if (ReactiveInt* counter = GetResource(petId)) return counter->Set(amount);
    Append(std::make_unique<PetItemResourcesData>(petId, amount));
}

void PlayerPetsResources::Append(std::unique_ptr<PetItemResourcesData> entry) {
    SubscribeToObject(*entry);
    // The raw pointer has to be taken before the move, which leaves entry null.
    _entries.push_back(entry.get());
    _everyEntry.push_back(std::move(entry));
    // _entries is a plain vector, so its growth has to be announced by hand.
    React();
}

void PlayerPetsResources::ClearProperties() {
    // Only the pointers go. A counter obtained earlier can still be read, but GetResource no
    // longer finds it, and the next amount set for that pet makes a new entry.
    _entries.clear();
    React();
}

Json PlayerPetsResources::ToJson() const {
    Json entries = Json::Array();
    for (const PetItemResourcesData* entry : _entries) entries.Push(*entry);
    return Json::Object({{"PetsItemResources", entries}});
}

void PlayerPetsResources::ReadJson(const Json& json, KeyedLists mode) {
    ReadKeyedList(json["PetsItemResources"], mode, _entries, [this](int petId, const Json& item) {
        // Filled before Append subscribes to it, so a new entry publishes once, with its count in
        // place.
        auto entry = std::make_unique<PetItemResourcesData>(petId, 0);
        entry->ReadJson(item);
        Append(std::move(entry));
    });
}

}  // namespace pawlora
