/*
 * Shows a result's rewards, offers to double them for a video, and pays them when the player
 * leaves. SetupData fills the model and connects the buttons, then the objects are prepared and
 * animated as part of the result window's show. Watching the video only sets a flag; the rewards
 * themselves are doubled at payment. The exits share one flag, _isLeaving, so the first button
 * pressed decides and later presses change nothing.
 */
#include "gameplay/result/RewardsPanel.h"

#include "analytics/ads/IronSourceListener.h"
#include "analytics/collectors/AdAnalytics.h"
#include "app/scenes/LoadingScreenBase.h"
#include "app/windows/ClickInterceptor.h"
#include "app/windows/UiManager.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PanelSignals.h"
#include "contracts/PetSignals.h"
#include "contracts/RewardSignals.h"
#include "contracts/SceneSignals.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "gameplay/result/RewardsPanelAnimation.h"
#include "gameplay/result/RewardsPanelModel.h"
#include "meta/rules/RewardsManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {

static const RegisterComponent<RewardsPanel> registerRewardsPanel{"RewardsPanel"};
static const RegisterComponent<RewardsPanelInstaller> registerRewardsPanelInstaller{"RewardsPanelInstaller"};

RewardsPanelController::RewardsPanelController(RewardsPanelPresenter& presenter, RewardsPanelAnimation& animation,
                                               RewardsPanelModel& model, SignalBus& signals, RewardsManager& rewards,
                                               ClickInterceptor& clickInterceptor, AdMediation& ads,
                                               AdAnalytics& adAnalytics, IronSourceListener& adListener)
    : _presenter(presenter),
      _animation(animation),
      _model(model),
      _signals(signals),
      _rewards(rewards),
      _clickInterceptor(clickInterceptor),
      _ads(ads),
      _adAnalytics(adAnalytics) {
    signals.Subscribe<UpdatePendingRewardsIfDoubledSignal>(*this, &RewardsPanelController::CheckDoubleRewards);
    // A chest can be opened from this window, and hold cards.
    signals.Subscribe<UpdateViewsByPetIdSignal>(*this, [this] { _presenter.ShowPetCards(_model.CurrentPetId()); });
    // The reward for a video arrives through this event, not as a result of the call that shows
    // the video.
    adListener.Rewarded.Subscribe(*this, &RewardsPanelController::DoubleRewards);
}

void RewardsPanelController::SetupData(const ResultWindowData& data) {
    using Self = RewardsPanelController;
    _model.LevelWon = data.LevelWon;
    _model.Rewards = data.Rewards;
    // The presenter reads the model, so the model is filled first.
    _presenter.Setup(_model);

    _presenter.DoubleRewardsButton->Clicked.Subscribe(*this, &Self::OnDoubleRewardsButtonClick);
    _presenter.MapButton->Clicked.Subscribe(*this, &Self::OnGoToMapButtonClick);
    // One button has two meanings: after a win it goes on to the next lesson, after a loss it
    // tries the level again.
    _presenter.NextLevelButton->Clicked.Subscribe(
        *this, data.LevelWon ? &Self::OnPlayNextTutorialLevelButtonClick : &Self::OnRetryLevelButtonClick);
}

void RewardsPanelController::PrepareObjectsForAnimation() {
    _animation.PrepareObjectsForAnimation();
}

void RewardsPanelController::AnimateRewards(std::vector<float>& skipTimes, const Sequence& show) {
    show.AppendCallback([this] { _signals.Fire<GameplayBackgroundResultAnimateIn>(); });
    _animation.AnimateRewards(skipTimes, show);
    // What a video shows is the ads' to draw, in no screen's tree; only they can say what it is.
    if (_model.CanShowDoubleRewards()) _videoPages = _ads.PrepareRewardedVideo();
    // Added last, so that the lesson's hand appears when the rewards are already in place.
    show.AppendCallback([this] { CheckTutorialConditions(); });
}

Tween RewardsPanelController::ShowAgain() {
    return _animation.ShowRewardsPanelAnimation();
}

void RewardsPanelController::CheckTutorialConditions() {
    // A chest opened from the top bar, or on its way, would cover what the hand points at. The lesson can wait for the
    // next result.
    const Ref<WindowView> front = Service<UiManager>().WindowOnTop();
    // Passes when no window is on top, or when the one on top holds a rewards panel.
    if (front && !front->GetNode().GetInChildren<RewardsPanel>()) return;
    if (_model.ShouldTeachStarChest()) _signals.Fire(ShowContextualTutorialSignal{"CHEST_OpenStarChest"});
    if (_model.ShouldTeachStageUp()) _signals.Fire(ShowContextualTutorialSignal{"COLLECTION_FirstLevelUp"});
}

void RewardsPanelController::OnDoubleRewardsButtonClick() {
    // Switched off before the video is asked for, so a second tap can't ask for another.
    _presenter.DoubleRewardsButton->SetInteractable(false);
    _adAnalytics.SendAdButtonClickEvent();
    if (_ads.IsRewardedVideoAvailable()) {
        _ads.ShowRewardedVideo();
    } else {
        Log::Info("No rewarded video is available");
    }
}

void RewardsPanelController::DoubleRewards() {
    // The order matters: once the player is leaving, the flag is no longer touched, because the
    // payment has already read it. The exchange returns the old value, so a second reward event
    // ends here too.
    if (_isLeaving || std::exchange(_model.AreRewardsDoubled, true)) return;
    // The prepared pages have served their purpose once the video has been watched.
    _videoPages.reset();
    _animation.AnimateDoubling();
    _adAnalytics.SendAdViewedEvent();
}

void RewardsPanelController::CheckDoubleRewards() {
    // Without a watched video this does nothing, so callers needn't check first.
    if (_model.AreRewardsDoubled) _rewards.DoubleRewards();
}

void RewardsPanelController::OnGoToMapButtonClick() {
    // The button leads to the loading screen, which only the tap chooses: no file of this panel can name it.
    if (!_isLeaving) _loadingScreenPages = LoadingScreenBase::PrepareLoadingScreen();
    // The callback runs at the end of the exit animation, when the rewards have long been paid.
    // After a win the window closes and the check for the rating window follows; after a loss the
    // map opens directly.
    PayAndLeave([this] {
        _signals.Fire<CloseWindowSignal>();
        if (_model.LevelWon) {
            _signals.Fire<CheckRateUsWindowConditionsSignal>();
        } else {
            _signals.Fire<OpenMapSceneSignal>();
        }
    });
}

void RewardsPanelController::OnRetryLevelButtonClick() {
    PayAndLeave([this] { PlayLevel(); });
}

void RewardsPanelController::OnPlayNextTutorialLevelButtonClick() {
    // Sets the same flag as the paying exits, so a double tap starts one level, not two.
    if (!std::exchange(_isLeaving, true)) PlayLevel();
}

// Pays once, plays the exit animation and then calls leave. Payment comes before the animation, so
// the player's state doesn't depend on the animation reaching its end.
void RewardsPanelController::PayAndLeave(std::function<void()> leave) {
    if (std::exchange(_isLeaving, true)) return;
    _videoPages.reset();

    // A listener that does nothing, registered for the length of the exit and removed by
    // ReleaseTouches.
    _clickInterceptor->AddClickListener(*this, [] {});
    // Has to come before the next line, which reads the rewards that are to be paid.
    CheckDoubleRewards();
    _rewards.UpdateGameStateWithRewards(_rewards.Rewards());

    const Sequence exit(*this);
    exit.Append(_animation.HideButtons());
    // Without coins there is nothing to fly to the top bar, and leave follows as soon as the
    // buttons are hidden.
    if (_model.HasCoins()) exit.Append(_animation.AnimateMovementOfRewardsToTargets());
    // The listener is removed on completion, after leave has run, so it is still in place while
    // the closing signals go out.
    exit.AppendCallback(std::move(leave)).OnComplete([this] { ReleaseTouches(); });
}

void RewardsPanelController::PlayLevel() {
    // The background starts to leave and the window is told to close before the new level is asked
    // for.
    _signals.Fire<GameplayBackgroundResultAnimateOut>();
    _signals.Fire<CloseWindowSignal>();
    _signals.Fire<PlayLevelSignal>();
}

void RewardsPanelController::ReleaseTouches() {
    // The interceptor may be gone by the time the exit completes, since leave has closed the
    // window by then.
    if (_clickInterceptor) _clickInterceptor->RemoveClickListener(*this);
}

void RewardsPanel::Construct(RewardsPanelAnimation& animation, RewardsPanelController& controller) {
    _animation = animation;
    _controller = controller;
}

Tween RewardsPanel::HideAnimation() {
    return _animation->HideRewardsPanelAnimation();
}

void RewardsPanelInstaller::Describe(Fields& fields) {
    fields("view", _presenter);
    fields("sounds", _sounds);
    fields("animation", _animationSettings);
}

// The designer's objects are bound as they stand; the model, the animation and the controller are
// left to the scope to build.
void RewardsPanelInstaller::InstallBindings(Scope& scope) {
    scope.BindInstance(_presenter);
    scope.BindInstance(_sounds);
    scope.BindInstance(_animationSettings);
    scope.Bind<RewardsPanelModel>();
    scope.Bind<RewardsPanelAnimation>();
    scope.Bind<RewardsPanelController>();
    scope.Bind<IronSourceListener>();
}

}  // namespace pawlora
