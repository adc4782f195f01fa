/*
 * Turns the player's progress into a list of islands and works out which of them has something to
 * celebrate. Building the list fills in the completed ids and may move the focus, so the other
 * queries give meaningful answers only afterwards.
 */
#include "meta/map/MapModel.h"

#include <ranges>

#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerProgress.h"

namespace pawlora {

/// Reaching this group, by finishing the Normal one, opens the next chapter.
static constexpr int ChallengingGroup = 2;

// If the next level is number 12, the one just finished is 11. The number is declared before the
// level in the class, so it is ready when the level is converted from it.
MapModel::MapModel(PawloraLevelDataUtility& levels, PlayerProgress& progress)
    : ChapterToFocusMapOn(levels.ConvertGlobalToLocal(progress.NextLevelNumber.Value())),
      _levels(levels),
      _progress(progress),
      _recentlyFinishedNumber(progress.NextLevelNumber.Value() - 1),
      _recentlyFinishedLevel(levels.ConvertGlobalToLocal(_recentlyFinishedNumber)) {}

const std::vector<ChapterMapData>& MapModel::CreateChapterDataList() {
    // With three chapters the list holds ids -1, 2, 1, 0. IsLastChapter counts on the extra first
    // entry: 4 == 2 + 2.
    _chapters = {ChapterMapData{}};
    for (int id = std::ssize(_levels.MapData.Chapters) - 1; id >= 0; --id) _chapters.push_back(CreateChapterData(id));
    return _chapters;
}

ChapterMapData MapModel::CreateChapterData(int id) {
    ChapterMapData record{.Definition = _levels.MapData.Chapters[id], .ChapterIndex = id};
    // A chapter without saved progress keeps 0 levels, which marks it as not reached.
    if (id >= std::ssize(_progress.LevelDataList)) return record;

    const ChapterData& chapter = _levels.ChaptersData().at(id + 1);
    const LevelData& progress = record.ChapterProgress.emplace(_progress.LevelDataList[id]);
    // A finished chapter stands one past its last group. With three groups, 4 becomes 3, so the
    // last group's level count is used.
    const int group = std::clamp<int>(progress.DifficultyGroup, 1, chapter.DifficultyGroups.size());
    record.LevelsInChapter = chapter.DifficultyGroups.at(group - 1).LevelCount();
    CheckForAnimations(chapter, progress);
    return record;
}

void MapModel::CheckForAnimations(const ChapterData& chapter, const LevelData& progress) {
    // Finishing group 1 of chapter 3 shows as progress in chapter 3, group 2, and gives id 2. The
    // focus then moves to that chapter, whichever one the next level number belongs to.
    if (_levels.IsDifficultyGroupComplete && progress.Chapter == _recentlyFinishedLevel.Chapter &&
        progress.DifficultyGroup == _recentlyFinishedLevel.DifficultyGroup + 1) {
        CompletedDifficultyGroupChapterId = progress.Chapter - 1;
        ChapterToFocusMapOn = progress;
    }
    // The last level of a group has no next one to count on to, also on a later visit.
    if (chapter.Contains(_levels.RecentlyPlayedLevel) && _levels.RecentlyPlayedLevel == _recentlyFinishedNumber &&
        progress.DifficultyGroup == _recentlyFinishedLevel.DifficultyGroup) {
        CompletedLevelChapterId = chapter.Index - 1;
    }
}

int MapModel::GetFirstUnavailableChapterIndex() const {
    // Goes from the lowest island up. When all chapters are reached, the search ends at the
    // "coming soon" entry, whose 0 levels and index of -1 give None.
    for (const ChapterMapData& chapter : std::views::reverse(_chapters)) {
        if (chapter.LevelsInChapter == 0) return chapter.ChapterIndex;
        // Progress is present here, because an entry without it has 0 levels and has already been
        // returned.
        if (chapter.ChapterIndex == CompletedDifficultyGroupChapterId &&
            chapter.ChapterProgress->DifficultyGroup == ChallengingGroup) {
            return chapter.ChapterIndex + 1;
        }
    }
    return None;
}

bool MapModel::IsGoingToUnlockNextChapter() const {
    // Relies on CheckForAnimations having moved the focus to the chapter whose group was finished.
    return ChapterToFocusMapOn.DifficultyGroup == ChallengingGroup && !IsLastChapter(CompletedDifficultyGroupChapterId);
}

}  // namespace pawlora
