#include "state/PlayerProgress.h"

#include "engine/json/Json.h"

namespace pawlora {

PlayerProgress::PlayerProgress() {
    CreateDefaultSegment();
    SubscribeToObject(NextLevelNumber);
    SubscribeToCollection(LevelDataList);
}

void PlayerProgress::CreateDefaultSegment() {
    LevelDataList.Clear();
    LevelDataList.Add({.Chapter = 1, .DifficultyGroup = 1, .LevelNumber = 1});
}

void PlayerProgress::ClearProperties() {
    CreateDefaultSegment();
    NextLevelNumber.Set(STARTING_LEVEL_NUMBER);
}

engine::Json PlayerProgress::ToJson() const {
    return engine::Json::Object(
        {{"NextLevelNumber", NextLevelNumber.Value()}, {"LevelDataList", LevelDataList.Items()}});
}

void PlayerProgress::ReadJson(const engine::Json& json) {
    ReactiveConverter::ReadJson(json, "NextLevelNumber", NextLevelNumber);

    // The list is read whole before it replaces ours, so a document that is at fault cannot cost the player the map.
    const auto levels = json.Get<std::optional<std::vector<LevelData>>>("LevelDataList");
    if (!levels || *levels == LevelDataList.Items()) return;
    LevelDataList.Clear();
    for (const LevelData& level : *levels) LevelDataList.Add(level);
}

}  // namespace pawlora
