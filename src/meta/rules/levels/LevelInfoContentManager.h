#pragma once

#include <string>

#include "contracts/LevelData.h"

namespace pawlora {

class PawloraLevelDataUtility;

struct LevelInfoContent {
    Difficulty DifficultyGroup{};
    /// The key of the title, which takes `LevelNumber`.
    std::string TitleType;
    std::string LevelNumber;

    bool operator==(const LevelInfoContent&) const = default;
};

struct LevelLabelInfo {
    std::string LevelLabelIds;
    int LevelNumber = 0;
};

/// What a level is called. The player never sees global numbers: lessons are counted as "3/5", and other levels by the
/// Normal groups alone, whose numbers the harder groups repeat.
class LevelInfoContentManager {
public:
    static constexpr const char* IDS_LESSON = "IDS_LESSON";
    static constexpr const char* IDS_LEVEL = "IDS_LEVEL";

    explicit LevelInfoContentManager(PawloraLevelDataUtility& levels) : _levels(levels) {}
    virtual ~LevelInfoContentManager() = default;

    /// Of the level being played.
    LevelInfoContent PrepareLevelInfoLabelContent();
    LevelInfoContent PrepareLevelInfoLabelContent(int globalLevel);
    LevelInfoContent PrepareLevelInfoLabelContent(const LevelData& level);

    bool IsTutorialLevel(int globalLevel) const;
    int GetDisplayLevelNumber(int globalLevel);
    LevelLabelInfo GetLevelLabelInfoLevel(int globalLevel);
    /// Of the level after the one being played.
    LevelLabelInfo GetLevelLabelInfoNextLevel();

    // Both of the level that was asked about last.
    virtual std::string GetLevelNumberInTutorialLevels() const;
    std::string GetLevelNumberInRegularLevels() const;

    void SetGoalsPanelContent(Difficulty difficulty, std::string titleIds, std::string levelNumber);

private:
    PawloraLevelDataUtility& _levels;
    LevelData _level;
    LevelInfoContent _content;
};

}  // namespace pawlora
