/*
 * Reads each chapter from its own JSON file, with its nested difficulty groups, and hands back the
 * whole list in index order.
 */
#include "meta/rules/levels/ChapterData.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace pawlora {

void LevelIndicator::ReadJson(const engine::Json& json) {
    json.Read("Index", Index);
    json.Read("FirstLevelNumber", FirstLevelNumber);
    json.Read("LastLevelNumber", LastLevelNumber);
}

void DifficultyGroup::ReadJson(const engine::Json& json) {
    // ReadJson is not virtual and hides the base version, so the shared range has to be read by
    // this explicit call.
    LevelIndicator::ReadJson(json);
    json.Read("LevelNames", LevelNames);
}

void ChapterData::ReadJson(const engine::Json& json) {
    LevelIndicator::ReadJson(json);
    json.Read("DifficultyGroups", DifficultyGroups);
}

std::vector<ChapterData> LoadChapters() {
    std::vector<ChapterData> chapters;
    for (const std::string& file : engine::Resources::List("Chapters", ".json")) {
        try {
            chapters.push_back(engine::Json::Parse(engine::Resources::Read(file)).As<ChapterData>());
        } catch (const engine::JsonError& error) {
            // One malformed file ends the whole load, with an error that names the file.
            throw engine::ResourceError(file, error.what());
        }
    }
    // An index matches its position in the list only if the indexes run from 0 without gaps or
    // repeats. Equal indexes keep the order in which the files were listed.
    std::ranges::stable_sort(chapters, {}, &ChapterData::Index);
    return chapters;
}

}  // namespace pawlora
