/*
 * Joins the four containers into one tree and moves the whole player to and from a single JSON
 * object. The constructor subscribes to each container, so a publication in one of them is
 * repeated by the Gamestate. Reading goes section by section into the objects already held.
 */
#include "state/Gamestate.h"

#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

Gamestate::Gamestate(pawlora::PlayerResources& resources, pawlora::PlayerPets& pets, pawlora::PlayerProgress& progress,
                     pawlora::PlayerPetsResources& petsResources)
    : PlayerResources(resources), PlayerPets(pets), PlayerProgress(progress), PlayerPetsResources(petsResources) {
    SubscribeToObject(resources);
    SubscribeToObject(pets);
    SubscribeToObject(progress);
    SubscribeToObject(petsResources);
}

// PlayerPets publishes while the progress and the pet items still hold their old values, so a
// listener can run on a half-cleared tree.
void Gamestate::Clear() {
    UserID.clear();
    PlayerResources.ClearProperties();
    PlayerPets.ClearProperties();
    PlayerProgress.ClearProperties();
    PlayerPetsResources.ClearProperties();
}

Json Gamestate::ToJson() const {
    return Json::Object({{"PlayerName", PlayerName.Value()},
                         {"UserID", UserID},
                         {"PlayerResources", PlayerResources},
                         {"PlayerPets", PlayerPets},
                         {"PlayerProgress", PlayerProgress},
                         {"PlayerPetsResources", PlayerPetsResources}});
}

void Gamestate::ReadJson(const Json& json, KeyedLists mode) {
    if (!json.IsObject()) throw engine::JsonError("a gamestate must be an object");
    ReactiveConverter::ReadJson(json, "PlayerName", PlayerName);
    json.Read("UserID", UserID);
    json.Read("PlayerResources", PlayerResources);
    // Only the two sections with lists keyed by PetId need the mode.
    PlayerPets.ReadJson(json["PlayerPets"], mode);
    json.Read("PlayerProgress", PlayerProgress);
    PlayerPetsResources.ReadJson(json["PlayerPetsResources"], mode);
}

}  // namespace pawlora
