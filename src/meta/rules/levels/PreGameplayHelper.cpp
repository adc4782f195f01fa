#include "meta/rules/levels/PreGameplayHelper.h"

#include "contracts/SceneSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/json/Json.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerPets.h"

namespace pawlora {

Json PreGamePlayCreationParameters::ToJson() const {
    return Json::Object({{"LevelNumber", LevelNumber}, {"LevelData", LevelData}});
}

void PreGamePlayCreationParameters::ReadJson(const Json& json) {
    json.Read("LevelNumber", LevelNumber);
    json.Read("LevelData", LevelData);
}

void PreGameplayHelper::OpenPreGamePlayWindowFor(const LevelData& level) {
    // The window offers only pets that are owned already, and would hold such a player before the level for ever.
    if (!_pets.HasAnyPet()) return _signals.Fire(OpenGamplaySceneSignal{level.Chapter});
    const PreGamePlayCreationParameters parameters{_levels.GetGlobalLevelNumber(level), level};
    _signals.Fire(ShowWindowSignal{WindowType::PREGAMEPLAY, parameters.ToJson().Dump()});
}

}  // namespace pawlora
