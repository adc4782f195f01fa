#include "contracts/LevelData.h"

#include <fmt/format.h>

#include <algorithm>

namespace pawlora {

Difficulty LevelData::GetDifficulty() const {
    return static_cast<Difficulty>(std::max(DifficultyGroup, 1) - 1);
}

std::string LevelData::ToString() const {
    return fmt::format("{:02}{:02}{:02}", Chapter, DifficultyGroup, LevelNumber);
}

}  // namespace pawlora
