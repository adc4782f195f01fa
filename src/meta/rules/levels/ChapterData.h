#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace pawlora {

/// A numbered range of global level numbers, both ends included.
struct LevelIndicator {
    int Index = 0;
    int FirstLevelNumber = 0;
    int LastLevelNumber = 0;

    bool Contains(int level) const { return FirstLevelNumber <= level && level <= LastLevelNumber; }
    int LevelCount() const { return LastLevelNumber - FirstLevelNumber + 1; }
    void ReadJson(const engine::Json& json);
};

struct DifficultyGroup : LevelIndicator {
    /// The design of each level, in order.
    std::vector<std::string> LevelNames;

    int LocalLevelNumber(int level) const { return level - FirstLevelNumber + 1; }
    void ReadJson(const engine::Json& json);
};

struct ChapterData : LevelIndicator {
    // A chapter's index is also its position in the list of all chapters.
    static constexpr int WorkInProgress = 0;
    static constexpr int Tutorial = 1;
    static constexpr int FirstRegular = 2;

    std::vector<DifficultyGroup> DifficultyGroups;

    void ReadJson(const engine::Json& json);
};

struct SegmentData : LevelIndicator {
    std::vector<ChapterData> Chapters;
};

/// Every file of the Chapters folder, by index. Throws ResourceError for one that is malformed.
std::vector<ChapterData> LoadChapters();

}  // namespace pawlora
