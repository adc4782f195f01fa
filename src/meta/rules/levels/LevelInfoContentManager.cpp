/*
 * Turns a level into the title key and number text shown for it. The overloads that take no
 * argument or a global number convert their way down to the one that takes a `LevelData`. That one
 * stores the level in `_level` before the number methods read it, so calling those methods
 * directly answers for whichever level was prepared last.
 */
#include "meta/rules/levels/LevelInfoContentManager.h"

#include "board/session/SessionInfo.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

LevelInfoContent LevelInfoContentManager::PrepareLevelInfoLabelContent() {
    return PrepareLevelInfoLabelContent(SessionInfo::current()->level());
}

LevelInfoContent LevelInfoContentManager::PrepareLevelInfoLabelContent(int globalLevel) {
    return PrepareLevelInfoLabelContent(_levels.ConvertGlobalToLocal(globalLevel));
}

LevelInfoContent LevelInfoContentManager::PrepareLevelInfoLabelContent(const LevelData& level) {
    _level = level;
    if (IsTutorialLevel(_levels.GetGlobalLevelNumber(level))) {
        SetGoalsPanelContent(Difficulty::Tutorial, IDS_LESSON, GetLevelNumberInTutorialLevels());
    } else {
        SetGoalsPanelContent(level.GetDifficulty(), IDS_LEVEL, GetLevelNumberInRegularLevels());
    }
    return _content;
}

bool LevelInfoContentManager::IsTutorialLevel(int globalLevel) const {
    return _levels.IsTutorialLevel(globalLevel);
}

// Takes the number back out of the prepared text: "3/5" gives 3, and "24", which has no slash, is
// its own first part. Asking also replaces the stored level and content.
int LevelInfoContentManager::GetDisplayLevelNumber(int globalLevel) {
    const std::string number = PrepareLevelInfoLabelContent(globalLevel).LevelNumber;
    return ParseInt(Split(number, '/').front()).value();
}

LevelLabelInfo LevelInfoContentManager::GetLevelLabelInfoLevel(int globalLevel) {
    return {IsTutorialLevel(globalLevel) ? IDS_LESSON : IDS_LEVEL, GetDisplayLevelNumber(globalLevel)};
}

LevelLabelInfo LevelInfoContentManager::GetLevelLabelInfoNextLevel() {
    return GetLevelLabelInfoLevel(SessionInfo::current()->level() + 1);
}

std::string LevelInfoContentManager::GetLevelNumberInTutorialLevels() const {
    return fmt::format("{}/{}", _level.LevelNumber, _levels.LastTutorialLevel());
}

// Adds the sizes of the first groups of the earlier regular chapters, whatever the level's own
// group. With two such chapters of 10 levels each, level 4 reads as 24 in each group of the third.
// The loop needs a chapter's position in `ChaptersData` to equal its number.
std::string LevelInfoContentManager::GetLevelNumberInRegularLevels() const {
    int number = _level.LevelNumber;
    for (int chapter = ChapterData::FirstRegular; chapter < _level.Chapter; ++chapter) {
        number += _levels.ChaptersData().at(chapter).DifficultyGroups.at(0).LevelCount();
    }
    return std::to_string(number);
}

void LevelInfoContentManager::SetGoalsPanelContent(Difficulty difficulty, std::string titleIds,
                                                   std::string levelNumber) {
    _content = {difficulty, std::move(titleIds), std::move(levelNumber)};
}

}  // namespace pawlora
