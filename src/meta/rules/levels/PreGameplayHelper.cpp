#include "meta/rules/levels/PreGameplayHelper.h"

#include "contracts/WindowSignals.h"
#include "engine/json/Json.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

Json PreGamePlayCreationParameters::ToJson() const {
    return Json::Object({{"LevelNumber", LevelNumber}, {"LevelData", LevelData}});
}

void PreGamePlayCreationParameters::ReadJson(const Json& json) {
    json.Read("LevelNumber", LevelNumber);
    json.Read("LevelData", LevelData);
}

void PreGameplayHelper::OpenPreGamePlayWindowFor(const LevelData& level) {
    const PreGamePlayCreationParameters parameters{_levels.GetGlobalLevelNumber(level), level};
    _signals.Fire(ShowWindowSignal{WindowType::PREGAMEPLAY, parameters.ToJson().Dump()});
}

}  // namespace pawlora
