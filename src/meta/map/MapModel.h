#pragma once

#include "contracts/LevelData.h"
#include "meta/rules/levels/MapData.h"

namespace pawlora {

struct ChapterData;
class PawloraLevelDataUtility;
class PlayerProgress;

/// One island of the map.
struct ChapterMapData {
    static constexpr int ComingSoon = -1;

    ChapterDefinition Definition{};
    std::optional<LevelData> ChapterProgress{};
    /// In the chapter's current difficulty group; 0 for a chapter that the player has not reached.
    int LevelsInChapter = 0;
    /// The chapter's id on the map, which is its number less one.
    int ChapterIndex = ComingSoon;
};

/// The islands as the player finds them on this visit, and what the last level won has changed on them.
class MapModel {
public:
    static constexpr int None = -1;

    MapModel(PawloraLevelDataUtility& levels, PlayerProgress& progress);

    /// From the top of the map down: "coming soon" first and the tutorial last.
    const std::vector<ChapterMapData>& CreateChapterDataList();

    /// A chapter that this visit is going to unlock still counts as unavailable. -1 when all have been reached.
    int GetFirstUnavailableChapterIndex() const;
    bool IsLastChapter(int id) const { return std::ssize(_chapters) == id + 2; }
    bool IsGoingToUnlockNextChapter() const;

    LevelData ChapterToFocusMapOn;
    int CompletedDifficultyGroupChapterId = None;
    int CompletedLevelChapterId = None;

private:
    ChapterMapData CreateChapterData(int id);
    void CheckForAnimations(const ChapterData& chapter, const LevelData& progress);

    PawloraLevelDataUtility& _levels;
    PlayerProgress& _progress;
    int _recentlyFinishedNumber;
    LevelData _recentlyFinishedLevel;
    std::vector<ChapterMapData> _chapters;
};

}  // namespace pawlora
