#pragma once

#include <memory>
#include <vector>

#include "contracts/LevelData.h"
#include "contracts/Reward.h"

// What the board needs of the rules of the meta game, which lie above it.
namespace pawlora {

class LevelDesign;

class LevelSource {
public:
    virtual ~LevelSource() = default;

    /// The level's design with all its moves, or null when there is no such level. It counts as played last.
    virtual std::shared_ptr<LevelDesign> GetDesign(int levelNumber) = 0;
    /// The designs that are loaded.
    virtual const std::vector<std::shared_ptr<LevelDesign>>& Designs() = 0;
    virtual int GetGlobalLevelNumber(const LevelData& level) = 0;
};

/// Works out what a level pays. It is paid later, when the player leaves the result window.
class LevelRewards {
public:
    virtual ~LevelRewards() = default;

    virtual std::vector<Reward> GrantRewardsForCompletingLevel(int level) = 0;
    virtual std::vector<Reward> GrantRewardsForLosingLevel(int level) = 0;
};

}  // namespace pawlora
