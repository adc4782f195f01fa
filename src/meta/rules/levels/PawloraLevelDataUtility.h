#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/session/LevelPorts.h"
#include "contracts/Engine.h"
#include "contracts/LevelData.h"
#include "meta/rules/levels/ChapterData.h"
#include "meta/rules/levels/MapData.h"

namespace pawlora {

class PlayerProgress;
class PlayerResources;

/// The catalogue of levels, and the player's way through it.
///
/// A global number counts all levels of the game from 1. A `LevelData` names the same level by chapter, difficulty
/// group and number within the group.
class PawloraLevelDataUtility : public LevelSource {
public:
    static constexpr int AMOUNT_OF_KEYS_RECEIVED_FOR_COMPLETING_DIFFICULTY_GROUP = 1;

    PawloraLevelDataUtility(pawlora::MapData& map, PlayerProgress& progress, PlayerResources& resources,
                            SignalBus& signals);

    const std::vector<ChapterData>& ChaptersData() const;

    std::shared_ptr<LevelDesign> GetDesign(int levelNumber) override;
    /// The designs of one difficulty group, from some level to its end.
    const std::vector<std::shared_ptr<LevelDesign>>& Designs() override;
    /// Null past the last level, and for work in progress in a production build.
    virtual std::shared_ptr<LevelDesign> GetLevelDesign(int levelNumber);
    /// For trying a design out: it stands in for the level of its number until the run ends.
    void ReplaceDesign(std::shared_ptr<LevelDesign> design);
    /// For trying out a design that cannot be read: until the run ends, or a design replaces it, the level is one whose
    /// file cannot be read, for that reason.
    void ReplaceWithUnreadable(int levelNumber, std::string reason);

    /// A number before the first level reads as the first, and one past the last as the last.
    virtual LevelData ConvertGlobalToLocal(int globalLevel) const;
    LevelData& ConvertLocalToGlobal(LevelData& level);
    int GetGlobalLevelNumber(const LevelData& level) override;
    /// A locked or a finished chapter gives its first group.
    const DifficultyGroup& GetDifficultyGroupDataFor(const LevelData& level) const;

    /// The scenery of the level's chapter.
    const std::string& GetLevelBackground(int globalLevel) const;
    /// The scenery that the board opens on: that of the next level. What draws it and what reads it ahead both ask
    /// here.
    const std::string& BoardBackground() const;
    int LastTutorialLevel() const;
    bool IsTutorialLevel(int globalLevel) const { return globalLevel <= LastTutorialLevel(); }
    std::string GetCurrentLevelDescription() const;

    /// Records the level that `NextLevelNumber` names as won.
    void UpdatePlayerProgressAndIncrementNextLevelNumber();
    /// Puts a chapter's progress in its place in `LevelDataList`, as a win does: the chapters up to it are opened, and
    /// the next one too once the entry has left the chapter's first group.
    void StoreChapterProgress(const LevelData& entry);
    /// Leaves `LevelDataList` as a player has it who has won every level before this one, without giving what the wins
    /// give: each earlier chapter finished, unless its entry is further on already, and the level's own at the level.
    void ReachLevel(const LevelData& level);
    /// What quick play offers.
    std::optional<LevelData> GetNextAvailableLevelToCompleteOnLowestDifficulty() const;

    pawlora::MapData MapData;
    /// The last level won finished a group or a chapter. The map clears it.
    bool IsDifficultyGroupComplete = false;
    int RecentlyPlayedLevel = 0;
    bool UsedQuickPlay = false;

private:
    using DesignList = std::vector<std::shared_ptr<LevelDesign>>;

    const ChapterData* ChapterOf(int globalLevel) const;
    /// Reads the designs of the level's group from that level on. A file that is missing or cannot be read spoils only
    /// its own level: its error is kept, and given to whoever asks for that level.
    void LoadDesigns(int globalLevel);
    /// The entry of the level's chapter once the level is won. It has left the level's group when the win finishes it.
    LevelData ProgressAfterWinning(int globalLevel);
    void CompleteDifficultyGroup();
    void OpenChapter(int chapter);

    PlayerProgress& _progress;
    PlayerResources& _resources;
    SignalBus& _signals;
    mutable std::optional<std::vector<ChapterData>> _chapters;
    std::optional<DesignList> _designs;
    std::map<int, std::string> _unreadable;
    DesignList _replacements;
    std::map<int, std::string> _unreadableReplacements;
};

}  // namespace pawlora
