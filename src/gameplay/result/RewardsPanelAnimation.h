#pragma once

#include <vector>

#include "contracts/ChestType.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class IResourcePresenter;
class RewardItemFacade;
class RewardsPanelModel;
class RewardsPanelPresenter;
class TopBarPanelController;
class UiManager;
struct RewardsPanelSound;

/// The pace and sizes of the rewards panel's show and of the rewards' flight.
struct RewardsPanelAnimationSettings {
    /// Where the slots rise to, to make room for the double button.
    float moveRewardsToPositionY = 100;
    float animationShowRootDuration = 0.5f;
    float pauseToShowDoubleRewardsButton = 1;
    float showElementDuration = 0.3f;
    /// However large the amount, no more copies fly.
    int maxAmountOfAnimatedItems = 10;
    float pauseBetweenMovingItemTypes = 0.25f;
    float finalScaleForFlyingItems = 0.3f;
    float buttonScalingDuration = 0.5f;
    /// All the copies of a kind other than cards leave within this time.
    float nonPetItemsFlyToCounterDuration = 1;
    float petPhotoFlyToCounterDuration = 0.2f;
    float petProgressScale = 0.7f;

    void Describe(Fields& fields);
};

class RewardsPanelAnimation : public Object {
public:
    RewardsPanelAnimation(RewardsPanelPresenter& presenter, RewardsPanelModel& model, RewardsPanelSound& sounds,
                          RewardsPanelAnimationSettings& settings, UiManager& uiManager, TopBarPanelController& topBar)
        : _presenter(presenter),
          _model(model),
          _sounds(sounds),
          _settings(settings),
          _uiManager(uiManager),
          _topBar(topBar) {}

    void PrepareObjectsForAnimation();
    /// Appends the panel's entrance, the rewards' and the buttons', and notes where a tap may skip to.
    void AnimateRewards(std::vector<float>& skipTimes, const Sequence& show);
    void AnimateDoubling();
    Tween HideButtons();
    /// Each slot in turn empties into its counter.
    Tween AnimateMovementOfRewardsToTargets();
    Tween ShowRewardsPanelAnimation();
    Tween HideRewardsPanelAnimation();

private:
    /// The rewards one after another, each merging into its slot.
    Tween AnimateRewardsEntrances();
    void ShowButtons();
    Tween AnimateMovementOfIndividualRewardToTarget(ChestItemType type);
    void FlyCopies(RewardItemFacade& slot, IResourcePresenter& target, int copies, float spacing);

    RewardsPanelPresenter& _presenter;
    const RewardsPanelModel& _model;
    const RewardsPanelSound& _sounds;
    const RewardsPanelAnimationSettings& _settings;
    UiManager& _uiManager;
    TopBarPanelController& _topBar;
    float _restingY = 0;
};

}  // namespace pawlora
