#pragma once

#include <string>
#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"
#include "contracts/Reward.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace pawlora {

class PetProgressFacade;
class RewardItemFacade;
class RewardsPanelModel;

struct RewardsPanelSound {
    SoundName CoinsCollecting;
    SoundName PetPhotoCollecting;
    SoundName MapButtonSpawn;
    SoundName NextLevelButtonSpawn;
    SoundName PolaroidShutter;

    void Describe(Fields& fields);
};

/// The parts of the rewards panel. Each kind of reward has a slot in a row; each reward makes its entrance as an item
/// of its own, and then merges into its slot.
class RewardsPanelPresenter {
public:
    struct Item {
        Reward Shown;
        Ref<RewardItemFacade> View;
    };

    void Describe(Fields& fields);

    /// Makes the slots and the items, all still invisible, and labels the buttons.
    void Setup(const RewardsPanelModel& model);
    const std::vector<Item>& Slots() const { return _slots; }
    const std::vector<Item>& SpawnedRewards() const { return _spawned; }
    RewardItemFacade& SlotOf(ChestItemType type) const;
    /// The slot of that kind takes its final look and grows by `add`; when animated its counter counts up from
    /// `current`.
    void SetTotalAmountForSubcontainer(int current, int add, ChestItemType type, bool animate);
    void ShowPetCards(int petId);
    void MakeMapButtonGreen();

    Ref<Node> Root;
    Ref<Node> RewardsContainer;
    Ref<Node> FlyingRewardsContainer;
    Ref<Button> DoubleRewardsButton;
    Ref<Button> NextLevelButton;
    Ref<Button> MapButton;
    Ref<PetProgressFacade> PetProgress;
    /// Where a tap may skip to within the rewards' entrances, from their start.
    std::vector<float> RewardsAnimationSkipTimes;

private:
    void LabelButtons(const RewardsPanelModel& model);

    Ref<Node> _rewardsAnimationContainer;
    Sprite _greenButtonSprite;
    std::string _greenTextStyle;
    TextKey _mapLabel;
    TextKey _continueLabel;
    TextKey _retryLabel;

    std::vector<Item> _slots;
    std::vector<Item> _spawned;
};

}  // namespace pawlora
