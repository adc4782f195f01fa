/*
 * Holds one pet's record, publishes its changes and converts it to and from JSON. The cells and
 * the list of new marks publish through the subscriptions made in the constructor. The usage dates
 * are a plain array, so the methods that stamp or limit them call React themselves, while reading
 * a document changes them silently.
 */
#include "state/OwnedPetData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/json/Json.h"

namespace pawlora {
namespace {

using engine::DateTime;
using engine::Json;

// Dates are held in UTC, which the Z states. The unset date goes without it.
Json WriteDate(DateTime date) {
    return date == DateTime{} ? date.ToIso() : date.ToIso() + "Z";
}

DateTime ReadDate(const Json& json) {
    const std::optional<DateTime> date = DateTime::ParseIso(json.AsString());
    if (!date) throw engine::JsonError("PowerUpsUsageDates: expected a date");
    return *date;
}

}  // namespace

OwnedPetData::OwnedPetData(int petId, std::string name, int cards, bool isNewPet, int level)
    : PetId(petId), Name(std::move(name)), Cards(cards), Level(level), IsNewPet(isNewPet) {
    SubscribeToObject(Name);
    SubscribeToObject(Cards);
    SubscribeToObject(Level);
    SubscribeToObject(IsNewPet);
    SubscribeToCollection(PowerUpsMarkedNew);
}

void OwnedPetData::MarkPowerUpAsNewByIndex(int index) {
    PowerUpsMarkedNew.Add(index);
}

void OwnedPetData::RemoveNewMarkByIndex(int index) {
    // React covers the case where the mark was not there, so the call publishes either way.
    if (!PowerUpsMarkedNew.Remove(index)) React();
}

void OwnedPetData::MarkPowerUpUsage(int index) {
    // An index outside 0 to 2, a negative one included, throws std::out_of_range here, before
    // anything is changed or published.
    PowerUpsUsageDates.at(index) = engine::Time::UtcNow();
    React();
}

void OwnedPetData::KeepUsageDatesUpTo(DateTime now) {
    // One publication covers all three dates. With now at 12:00, a use dated 15:00 becomes 12:00
    // and one dated 11:00 stays.
    bool isChanged = false;
    for (DateTime& date : PowerUpsUsageDates) {
        if (date <= now) continue;
        date = now;
        isChanged = true;
    }
    if (isChanged) React();
}

Json OwnedPetData::ToJson() const {
    Json dates;
    for (DateTime date : PowerUpsUsageDates) dates.Push(WriteDate(date));
    return Json::Object({{"PetId", PetId},
                         {"Name", Name.Value()},
                         {"Cards", Cards.Value()},
                         {"Level", Level.Value()},
                         {"IsNewPet", IsNewPet.Value()},
                         {"PowerUpsMarkedNew", PowerUpsMarkedNew.Items()},
                         {"PowerUpsUsageDates", dates}});
}

// PetId is const and not read here: the caller has already matched the record or built it with the
// item's id.
void OwnedPetData::ReadJson(const Json& json) {
    ReactiveConverter::ReadJson(json, "Name", Name);
    ReactiveConverter::ReadJson(json, "Cards", Cards);
    ReactiveConverter::ReadJson(json, "Level", Level);
    ReactiveConverter::ReadJson(json, "IsNewPet", IsNewPet);

    // Equal marks are left alone, so reading the same document again publishes nothing for them.
    if (const auto marks = json.Get<std::vector<int>>("PowerUpsMarkedNew"); marks != PowerUpsMarkedNew.Items()) {
        PowerUpsMarkedNew.Clear();
        for (int index : marks) PowerUpsMarkedNew.Add(index);
    }

    if (const Json* dates = json.Find("PowerUpsUsageDates")) {
        for (std::size_t index = 0; index < PowerUpsUsageDates.size(); ++index) {
            // A shorter list resets the rest: one date in the document sets index 0 and unsets 1
            // and 2. Without the key, all three stay.
            PowerUpsUsageDates[index] = index < dates->Items().size() ? ReadDate(dates->Items()[index]) : DateTime{};
        }
    }
}

}  // namespace pawlora
