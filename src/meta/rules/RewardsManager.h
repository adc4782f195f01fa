#pragma once

#include <vector>

#include "board/session/LevelPorts.h"
#include "contracts/Engine.h"
#include "contracts/Reward.h"

namespace pawlora {

class Gamestate;
class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerResources;

/// What the last level pays. It stays pending while the result window shows it, and is paid once: when the player
/// leaves that window, or quits the game.
class RewardsManager : public Object, public LevelRewards {
public:
    static constexpr const char* LEVEL_WON = "IDS_LEVEL_WON";
    static constexpr const char* GOALS_COMPLETED_RESULT = "IDS_GOALS_COMPLETED_RESULT";
    static constexpr const char* MOVES_LEFT_RESULT = "IDS_MOVES_LEFT_RESULT";
    static constexpr const char* PERCENT_GOALS_COMPLETED = "IDS_PERCENT_GOALS_COMPLETED";

    RewardsManager(PawloraLevelDataUtility& levels, PlayerResources& resources, PetCollectionUtility& pets,
                   Gamestate& gamestate, SignalBus& signals);

    const std::vector<Reward>& Rewards() const { return _pending; }
    std::vector<Reward> GrantRewardsForCompletingLevel(int level) override;
    std::vector<Reward> GrantRewardsForLosingLevel(int level) override;
    void DoubleRewards();

    /// Pays these. Nothing is pending afterwards.
    void UpdateGameStateWithRewards(std::vector<Reward> rewards);
    void GrantPendingRewardsOnApplicationQuit() { UpdateGameStateWithRewards(_pending); }

private:
    void Pay(const Reward& reward);

    PawloraLevelDataUtility& _levels;
    PlayerResources& _resources;
    PetCollectionUtility& _pets;
    Gamestate& _gamestate;
    std::vector<Reward> _pending;
};

}  // namespace pawlora
