/*
 * Works out what a finished level pays, holds it, and later adds it to the player's state. The
 * methods for a won and a lost level replace the pending list without paying anything.
 * DoubleRewards may then change that list, and UpdateGameStateWithRewards empties it and pays the
 * rewards it was handed. The quit signal takes the same route, so after a payment it finds nothing
 * left to pay.
 */
#include "meta/rules/RewardsManager.h"

#include <cmath>

#include "board/session/SessionInfo.h"
#include "contracts/RewardSignals.h"
#include "meta/rules/Earn.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {

namespace {

using enum ChestItemType;

constexpr int LevelCompletedCoins = 100;
constexpr int StarterPackLevel = 5;

}  // namespace

RewardsManager::RewardsManager(PawloraLevelDataUtility& levels, PlayerResources& resources, PetCollectionUtility& pets,
                               Gamestate& gamestate, SignalBus& signals)
    : _levels(levels), _resources(resources), _pets(pets), _gamestate(gamestate) {
    signals.Subscribe<GrantPendingRewardsSignal>(*this, &RewardsManager::GrantPendingRewardsOnApplicationQuit);
}

// With a pet and 7 moves left the list is one card, 100 coins and 7 coins, in that order. Tutorial
// level 5 gives the fixed starter pack, and any other tutorial level leaves the list empty.
std::vector<Reward> RewardsManager::GrantRewardsForCompletingLevel(int level) {
    _pending.clear();
    if (!_levels.IsTutorialLevel(level)) {
        _pending = {{SOFT_CURRENCY, LevelCompletedCoins, GOALS_COMPLETED_RESULT}};
        // A win brings the pet a card; without a pet that the game shows there is nobody to bring it to.
        if (_pets.GetCurrentPetData()) _pending.insert(_pending.begin(), {PET, 1, LEVEL_WON});
        const int movesLeft = SessionInfo::current()->MovesLeftBeforeAftermatch;
        if (movesLeft > 0) _pending.push_back({SOFT_CURRENCY, movesLeft, MOVES_LEFT_RESULT});
    } else if (level == StarterPackLevel) {
        _pending = {{SOFT_CURRENCY, 700}, {ELIXIR, 10}, {HARD_CURRENCY, 15}};
    }
    return _pending;
}

std::vector<Reward> RewardsManager::GrantRewardsForLosingLevel(int) {
    SessionInfo& session = *SessionInfo::current();
    // Giving up yields one entry of 0 coins rather than an empty list. Otherwise 40 percent of the
    // goals give 40 coins.
    if (session.HasPlayerGivenUp) {
        _pending = {{SOFT_CURRENCY, 0}};
    } else {
        // Halves go to the even neighbour.
        const float coins = std::nearbyint(session.GetGoalsCompletionPercentage() / 100.0f * LevelCompletedCoins);
        _pending = {{SOFT_CURRENCY, static_cast<int>(coins), PERCENT_GOALS_COMPLETED}};
    }
    return _pending;
}

void RewardsManager::DoubleRewards() {
    for (Reward& reward : _pending) reward.Amount *= 2;
}

void RewardsManager::UpdateGameStateWithRewards(std::vector<Reward> rewards) {
    // The parameter has to be a copy: GrantPendingRewardsOnApplicationQuit passes _pending itself,
    // and through a reference this clear would empty the rewards before they are paid.
    _pending.clear();
    // The server's reply must not make the counters jump while the rewards are still flying to them.
    _gamestate.ShouldUpdateCounters = false;
    for (const Reward& reward : rewards) Pay(reward);
}

void RewardsManager::Pay(const Reward& reward) {
    if (reward.Item != PET) {
        if (auto* count = _resources.GetResource(reward.Item)) Earn(*count, reward.Amount);
    } else if (OwnedPetData* pet = _pets.GetCurrentPetData()) {
        Earn(pet->Cards, reward.Amount);
    } else {
        Log::Warning("There is no pet to give {} cards to", reward.Amount);
    }
}

}  // namespace pawlora
