/*
 * Turns the gamestate into JSON text and back, and binds the state classes in a scope.
 */
#include "state/GamestateModel.h"

#include "engine/core/Scope.h"
#include "engine/json/Json.h"

namespace pawlora {

std::string GamestateModel::SerializedGamestate() const {
    return Gamestate.ToJson().Dump();
}

void GamestateModel::DeserializeGamestate(std::string_view document, KeyedLists mode) {
    // The text is parsed whole before the first field is read, so a parsing error leaves the state
    // untouched.
    Gamestate.ReadJson(engine::Json::Parse(document), mode);
}

void InstallPlayerState(engine::Scope& scope) {
    scope.Bind<PlayerPets>();
    scope.Bind<PlayerProgress>();
    scope.Bind<PlayerResources>();
    scope.Bind<PlayerPetsResources>();
    scope.Bind<Gamestate>();
    scope.Bind<GamestateModel>();
}

}  // namespace pawlora
