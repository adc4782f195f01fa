#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "gameplay/result/RewardsPanelAnimation.h"
#include "gameplay/result/RewardsPanelPresenter.h"

namespace pawlora {

class AdAnalytics;
class AdMediation;
class ClickInterceptor;
class IronSourceListener;
class RewardsManager;
class RewardsPanelAnimation;

/// Shows what a level pays, offers to double it for a video, and pays it when the player moves on.
class RewardsPanelController : public Object, public IDisposable {
public:
    RewardsPanelController(RewardsPanelPresenter& presenter, RewardsPanelAnimation& animation, RewardsPanelModel& model,
                           SignalBus& signals, RewardsManager& rewards, ClickInterceptor& clickInterceptor,
                           AdMediation& ads, AdAnalytics& adAnalytics, IronSourceListener& adListener);
    void Dispose() override { ReleaseTouches(); }

    void SetupData(const ResultWindowData& data);
    void PrepareObjectsForAnimation();
    void AnimateRewards(std::vector<float>& skipTimes, const Sequence& show);
    Tween ShowAgain();

    // The three ways out. The first one taken is the only one.
    void OnGoToMapButtonClick();
    void OnRetryLevelButtonClick();
    /// Pays nothing.
    void OnPlayNextTutorialLevelButtonClick();

private:
    void CheckTutorialConditions();
    void OnDoubleRewardsButtonClick();
    void DoubleRewards();
    void CheckDoubleRewards();
    void PayAndLeave(std::function<void()> leave);
    void PlayLevel();
    void ReleaseTouches();

    RewardsPanelPresenter& _presenter;
    RewardsPanelAnimation& _animation;
    RewardsPanelModel& _model;
    SignalBus& _signals;
    RewardsManager& _rewards;
    Ref<ClickInterceptor> _clickInterceptor;
    AdMediation& _ads;
    AdAnalytics& _adAnalytics;
    bool _isLeaving = false;
    /// From the tap on the map button: the loading screen comes once the rewards have flown.
    std::shared_ptr<void> _loadingScreenPages;
    /// While a video is offered for doubling the rewards, what showing it draws.
    std::shared_ptr<void> _videoPages;
};

/// The lower half of the result window.
class RewardsPanel : public Component {
public:
    void Construct(RewardsPanelAnimation& animation, RewardsPanelController& controller);

    RewardsPanelController& Controller() const { return *_controller; }
    Tween HideAnimation();

private:
    Ref<RewardsPanelAnimation> _animation;
    Ref<RewardsPanelController> _controller;
};

class RewardsPanelInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;

private:
    RewardsPanelPresenter _presenter;
    RewardsPanelSound _sounds;
    RewardsPanelAnimationSettings _animationSettings;
};

}  // namespace pawlora
