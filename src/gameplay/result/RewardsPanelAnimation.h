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

class RewardsPanelAnimation : public Object {
public:
    RewardsPanelAnimation(RewardsPanelPresenter& presenter, RewardsPanelModel& model, RewardsPanelSound& sounds,
                          UiManager& uiManager, TopBarPanelController& topBar)
        : _presenter(presenter), _model(model), _sounds(sounds), _uiManager(uiManager), _topBar(topBar) {}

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
    void AppendEntrances(std::vector<float>& skipTimes, const Sequence& show);
    void ShowButtons();
    Tween AnimateMovementOfIndividualRewardToTarget(ChestItemType type);
    void FlyCopies(RewardItemFacade& slot, IResourcePresenter& target, int copies, float spacing);

    RewardsPanelPresenter& _presenter;
    const RewardsPanelModel& _model;
    const RewardsPanelSound& _sounds;
    UiManager& _uiManager;
    TopBarPanelController& _topBar;
    float _restingY = 0;
};

}  // namespace pawlora
