#pragma once

#include <string>

namespace engine {
class Json;
}

namespace pawlora {

enum class Difficulty { Normal, Challenging, Expert, Tutorial };

/// Names a level, or how far the player has come in a chapter.
struct LevelData {
    int Chapter = 0;          ///< 0 is the work-in-progress chapter, 1 the tutorial.
    int DifficultyGroup = 0;  ///< From 1. As progress, 0 is a locked chapter and one past the last a finished one.
    int LevelNumber = 0;      ///< From 1 within the group, until it is converted to a global number.

    Difficulty GetDifficulty() const;

    /// Two digits for each number: chapter 2, group 1, level 3 is "020103".
    std::string ToString() const;

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const LevelData&) const = default;
};

}  // namespace pawlora
