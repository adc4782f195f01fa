/*
 * Turns the level number, the result and the player's state into yes-or-no answers about buttons,
 * offers and lessons. The level number and the progress towards the goals are fixed at
 * construction; pets, videos and resources are asked about at each call. Rewards and LevelWon are
 * public and filled from outside, so they must be set before the answers that depend on them are
 * used.
 */
#include "gameplay/result/RewardsPanelModel.h"

#include <algorithm>

#include "analytics/ads/AdMediation.h"
#include "board/session/SessionInfo.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

// Without a current session the goals count as not approached, which rules out doubling for this
// model's whole life.
RewardsPanelModel::RewardsPanelModel(PawloraLevelDataUtility& levels, PlayerResources& resources,
                                     PlayerProgress& progress, StarChestCurrencyNeedToOpen& starChestCost,
                                     LevelInfoContentManager& levelInfo, PetCollectionUtility& pets, AdMediation& ads)
    : _levels(levels),
      _resources(resources),
      _starChestCost(starChestCost),
      _levelInfo(levelInfo),
      _pets(pets),
      _ads(ads),
      _currentLevelNumber(progress.NextLevelNumber.Value()),
      _hasApproachedGoals(SessionInfo::current() && SessionInfo::current()->GetGoalsCompletionPercentage() > 0) {}

// True for levels 1 to 4 whatever the result, for level 5 after a loss, and false from level 6 on.
bool RewardsPanelModel::ShowsNextLevelButtonInCentre() const {
    return _currentLevelNumber < END_TUTORIALS_LEVEL_NUMBER || (!IsPastLessons() && !LevelWon);
}

bool RewardsPanelModel::ShowsMapButtonAlone() const {
    return LevelWon && (_levels.IsDifficultyGroupComplete || IsPastLessons());
}

int RewardsPanelModel::CurrentPetId() const {
    return _pets.GetCurrentPetId();
}

bool RewardsPanelModel::HasPet() const {
    return _pets.GetCurrentPetData() != nullptr;
}

// A coin reward with an amount of zero doesn't count.
bool RewardsPanelModel::HasCoins() const {
    return std::ranges::any_of(
        Rewards, [](const Reward& reward) { return reward.Item == ChestItemType::SOFT_CURRENCY && reward.Amount > 0; });
}

bool RewardsPanelModel::CanShowDoubleRewards() const {
    return _pets.IsAnyPetAfterStageUp() && _ads.IsRewardedVideoAvailable() && !Rewards.empty() && _hasApproachedGoals;
}

bool RewardsPanelModel::ShouldTeachStarChest() {
    return _resources.Chests.Value() == 0 && _resources.Stars.Value() >= _starChestCost.GetChestCurrencyNeedToOpen();
}

// Once any pet has gone up a stage the lesson is over. The cards just won are passed along, or 0
// if the level gave none.
bool RewardsPanelModel::ShouldTeachStageUp() const {
    const auto cards = std::ranges::find(Rewards, ChestItemType::PET, &Reward::Item);
    return !_pets.IsAnyPetAfterStageUp() &&
           !_pets.GetPetsAvailableForStageUp(cards == Rewards.end() ? 0 : cards->Amount).empty();
}

}  // namespace pawlora
