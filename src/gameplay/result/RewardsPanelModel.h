#pragma once

#include <vector>

#include "contracts/Reward.h"
#include "meta/rules/chests/ChestCurrencyNeedToOpen.h"
#include "meta/rules/levels/LevelInfoContentManager.h"

namespace pawlora {

class AdMediation;
class PetCollectionUtility;
class PlayerProgress;

/// What the rewards panel shows, and which ways on it offers.
class RewardsPanelModel {
public:
    static constexpr int END_TUTORIALS_LEVEL_NUMBER = 5;

    /// It is made before a win moves the player's progress on, and before the goals are removed with the board.
    RewardsPanelModel(PawloraLevelDataUtility& levels, PlayerResources& resources, PlayerProgress& progress,
                      StarChestCurrencyNeedToOpen& starChestCost, LevelInfoContentManager& levelInfo,
                      PetCollectionUtility& pets, AdMediation& ads);

    bool IsPastLessons() const { return _currentLevelNumber > END_TUTORIALS_LEVEL_NUMBER; }
    bool ShowsNextLevelButtonInCentre() const;
    bool ShowsMapButtonAlone() const;
    LevelLabelInfo NextLevelLabel() const { return _levelInfo.GetLevelLabelInfoLevel(_currentLevelNumber + 1); }
    int CurrentPetId() const;
    /// A selected pet that the game defines; the panel shows its bar only then.
    bool HasPet() const;
    bool HasCoins() const;
    bool CanShowDoubleRewards() const;

    bool ShouldTeachStarChest();
    bool ShouldTeachStageUp() const;

    /// The panel's own copy; the list that is paid is the rewards manager's.
    std::vector<Reward> Rewards;
    bool LevelWon = false;
    bool AreRewardsDoubled = false;

private:
    PawloraLevelDataUtility& _levels;
    PlayerResources& _resources;
    StarChestCurrencyNeedToOpen _starChestCost;
    LevelInfoContentManager& _levelInfo;
    PetCollectionUtility& _pets;
    AdMediation& _ads;
    int _currentLevelNumber;
    bool _hasApproachedGoals;
};

}  // namespace pawlora
