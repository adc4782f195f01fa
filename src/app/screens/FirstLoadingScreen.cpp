/*
 * Chooses the scenes to load from the player's progress, swaps the loading bar for the buttons
 * once the bar is done, and holds the loaded scenes back until Play is clicked. The overridden
 * hooks supply the steps that differ from the base class. The click handler then allows the scenes
 * to be activated and starts the routine that unloads this screen.
 */
#include "app/screens/FirstLoadingScreen.h"

#include "analytics/collectors/AppsFlyerAnalyticsContainer.h"
#include "analytics/collectors/FirstLoadingScreenAnalytics.h"
#include "app/audio/AudioAssistant.h"
#include "app/windows/CommonWindowManager.h"
#include "contracts/TopBarSignals.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "state/PlayerProgress.h"

namespace pawlora {

static const RegisterComponent<FirstLoadingScreen> registerFirstLoadingScreen{"FirstLoadingScreen"};

namespace {

constexpr int FirstLevelAfterLessons = 6;
constexpr float ButtonsAnimationDuration = 0.2f;
constexpr float UnloadDelay = 0.1f;

/// The screen comes up again after a login or a logout, then without its jingle.
struct Jingle {
    bool IsPlayed = false;
};

}  // namespace

void FirstLoadingScreen::Describe(Fields& fields) {
    LoadingScreenBase::Describe(fields);
    fields("welcomeJingle", _welcomeJingle);
    fields("loadingBar", _loadingBar);
    fields("playButton", _playButton);
    fields("saveProgressButton", _saveProgressButton);
}

void FirstLoadingScreen::Construct(PlayerProgress& playerProgress, SignalBus& signalBus,
                                   FirstLoadingScreenAnalytics& analytics, AppsFlyerAnalyticsContainer& retention) {
    _playerProgress = &playerProgress;
    _signalBus = &signalBus;
    _analytics = &analytics;
    _retention = &retention;
    // Both buttons start at scale zero and stay invisible until OnProgressBarLoad grows them, as
    // the bar shrinks away.
    _playButton->GetNode().SetScale(0);
    _saveProgressButton->SetScale(0);
}

void FirstLoadingScreen::HandleBackButton() {
    CommonWindowManager::Show<QuitGame>();
}

void FirstLoadingScreen::OnLoadingScene() {
    // The exchange sets the flag and returns its old value, so the jingle plays on the first call
    // only. The flag lives outside the component because a new instance of the screen would start
    // with a fresh one.
    if (!std::exchange(PerRun<Jingle>().IsPlayed, true)) AudioAssistant::Shot(_welcomeJingle);

    // A player whose next level is 5 goes straight to the board, one whose next level is 6 gets
    // the home screen with its pages.
    if (_playerProgress->NextLevelNumber.Value() < FirstLevelAfterLessons) {
        SetScenesToOpen({ProjectScene::GAMEPLAY.Name});
    } else {
        SetScenesToOpen(SceneConfigurations::METAHOME);
    }
}

void FirstLoadingScreen::SetupUI() {
    _signalBus->Fire(HideTopBarPanelSignal{.AnimateTransition = false});
    _playButton->Clicked.Subscribe(*this, &FirstLoadingScreen::OnPlayButtonClick);
}

void FirstLoadingScreen::OnProgressBarLoad() {
    ScaleTo(_playButton, 1.0f, ButtonsAnimationDuration);
    ScaleTo(_saveProgressButton, 1.0f, ButtonsAnimationDuration);
    ScaleTo(_loadingBar, 0.0f, ButtonsAnimationDuration);
}

Routine FirstLoadingScreen::UnloadLoadingScene() {
    co_yield NextFrame;
    _retention->CheckConditions();
}

void FirstLoadingScreen::OnPlayButtonClick() {
    // Unsubscribing first means that further clicks while the screen is still visible neither send
    // the analytics again nor start a second unload routine.
    _playButton->Clicked.Unsubscribe(*this);
    _analytics->SendPlayButtonInteraction();
    AllowScenesToBeActivatedWhenReady();
    StartRoutine(UnloadOnceScenesAreOpen(ProjectScene::FIRST_LOADING, UnloadDelay));
}

}  // namespace pawlora
