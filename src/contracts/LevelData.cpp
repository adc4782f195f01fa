/*
 * Derives a level's difficulty and its text name from its three numbers, and stores those numbers
 * as JSON.
 */
#include "contracts/LevelData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/json/Json.h"

namespace pawlora {

Difficulty LevelData::GetDifficulty() const {
    // Groups 0 and 1 both give Normal, 2 Challenging, 3 Expert and 4 Tutorial.
    return static_cast<Difficulty>(std::max(DifficultyGroup, 1) - 1);
}

std::string LevelData::ToString() const {
    // Two digits are a minimum: level 120 gives "0201120".
    return fmt::format("{:02}{:02}{:02}", Chapter, DifficultyGroup, LevelNumber);
}

engine::Json LevelData::ToJson() const {
    return engine::Json::Object(
        {{"Chapter", Chapter}, {"DifficultyGroup", DifficultyGroup}, {"LevelNumber", LevelNumber}});
}

void LevelData::ReadJson(const engine::Json& json) {
    json.Read("Chapter", Chapter);
    json.Read("DifficultyGroup", DifficultyGroup);
    json.Read("LevelNumber", LevelNumber);
}

}  // namespace pawlora
