/*
 * Lets the player switch music and sound, close the window, quit or restart. Construct decides
 * whether this is a lesson, and that choice steers the quit text, the early reading of the loading
 * pages and both exits. Quitting and restarting report to analytics and go through AbandonLevel,
 * which ends the tutorial and discards the save, before they leave the scene. The volume buttons
 * keep no state of their own: each tap changes the audio and then redraws the toggles from it.
 */
#include "gameplay/windows/PauseWindowView.h"

#include "analytics/collectors/PauseWindowAnalytics.h"
#include "app/audio/AudioAssistant.h"
#include "app/config/PawloraAppDataUtility.h"
#include "app/localisation/LocalizableText.h"
#include "app/scenes/LoadingScreenBase.h"
#include "app/scenes/ObjectDisposer.h"
#include "app/scenes/ProjectScene.h"
#include "board/session/SessionInfo.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/SceneSignals.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "gameplay/hud/DifficultyRenderer.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "state/PlayerProgress.h"

namespace pawlora {

static const RegisterComponent<PauseButton> registerPauseButton{"PauseButton"};
static const RegisterComponent<PauseWindowView> registerPauseWindow{"PauseWindowView"};

void PauseButton::Describe(Fields& fields) {
    fields("button", _pauseButton);
}

void PauseButton::Construct(SignalBus& signals) {
    _pauseButton->Clicked.Subscribe(*this, [&signals] { signals.Fire(ShowWindowSignal{WindowType::PAUSE_WINDOW}); });
}

void PauseWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("closeButton", _closeWindowButton);
    fields("musicOnButton", _musicOnButton);
    fields("musicOffButton", _musicOffButton);
    fields("soundOnButton", _soundOnButton);
    fields("soundOffButton", _soundOffButton);
    fields("quitButton", _quitButton);
    fields("restartButton", _restartLevelButton);
    fields("level", _levelLabel);
    fields("difficulty", _levelDifficultyRenderer);
    fields("quitGameText", _quitGameText);
}

void PauseWindowView::Construct(SignalBus& signals, AudioAssistant& audio, LevelInfoContentManager& levelInfo,
                                PawloraAppDataUtility& appData, ObjectDisposer& disposer, PlayerProgress& progress,
                                PauseWindowAnalytics& analytics, Scenes& scenes) {
    _signals = &signals;
    _audio = &audio;
    _levelInfo = &levelInfo;
    _appData = &appData;
    _disposer = &disposer;
    _analytics = &analytics;
    _scenes = &scenes;
    // Decided once from the next level number; later changes of progress do not alter it for this
    // window.
    _isLesson = levelInfo.IsTutorialLevel(progress.NextLevelNumber.Value());
}

void PauseWindowView::Start() {
    WindowView::Start();
    UpdateLevelNumberAndDifficulty(_levelInfo->PrepareLevelInfoLabelContent(), *_levelLabel, *_levelDifficultyRenderer);
    if (_isLesson) _quitButton->GetNode().GetInChildren<LocalizableText>()->SetIDS(_quitGameText);
    UpdateVolumeToggles();

    ListenToVolumeButtons();
    _closeWindowButton->Clicked.Subscribe(*this, &PauseWindowView::OnCloseWindowButtonClick);
    _quitButton->Clicked.Subscribe(*this, &PauseWindowView::OnQuitLevelButtonClick);
    _restartLevelButton->Clicked.Subscribe(*this, &PauseWindowView::OnRestartLevelButtonClick);
}

// The result is held in a member, so the pages stay referenced after this call. In a lesson the
// pointer stays empty.
void PauseWindowView::RefreshUi() {
    // Quitting and restarting lead to the loading screen, which only the tap chooses: no file of this window names it.
    if (!_isLesson) _loadingScreenPages = LoadingScreenBase::PrepareLoadingScreen();
}

void PauseWindowView::ListenToVolumeButtons() {
    const auto bind = [this](Button& button, void (AudioAssistant::*change)(float), float volume) {
        // The method pointer and the volume are copied into the handler, since the parameters of
        // bind are gone by the time of a click.
        button.Clicked.Subscribe(*this, [this, change, volume] {
            std::invoke(change, *_audio, volume);
            UpdateVolumeToggles();
        });
    };
    // A button shows the present state, and tapping it switches to the other: the on button sets
    // the volume to 0, and the off button sets the on volume.
    bind(*_musicOnButton, &AudioAssistant::ChangeMusicVolume, 0);
    bind(*_musicOffButton, &AudioAssistant::ChangeMusicVolume, AudioAssistant::MusicOnVolume);
    bind(*_soundOnButton, &AudioAssistant::ChangeSFXVolume, 0);
    bind(*_soundOffButton, &AudioAssistant::ChangeSFXVolume, AudioAssistant::SfxOnVolume);
}

void PauseWindowView::UpdateVolumeToggles() {
    // Each pair splits at 0, so one button takes the other's place: a volume of 0 shows the off
    // button, and 0.5 the on button.
    _musicOnButton->GetNode().SetActive(_audio->musicVolume() > 0);
    _musicOffButton->GetNode().SetActive(_audio->musicVolume() <= 0);
    _soundOnButton->GetNode().SetActive(_audio->sfxVolume() > 0);
    _soundOffButton->GetNode().SetActive(_audio->sfxVolume() <= 0);
}

BackButtonHandlingType PauseWindowView::GetBackButtonActionType() {
    // Asking for the back action is not a pure query: each call also fires the signal to unselect
    // power-ups.
    _signals->Fire<UnselectPowerUpsSignal>();
    return BackButtonHandlingType::Default;
}

void PauseWindowView::OnCloseWindowButtonClick() {
    _signals->Fire<EndTutorialSignal>();
    _signals->Fire<CloseWindowSignal>();
}

void PauseWindowView::OnQuitLevelButtonClick() {
    // Reported first, while the session and its save are still untouched by AbandonLevel.
    _analytics->SendOnQuitButtonClickAnalyticSignal();
    AbandonLevel();
    if (_isLesson) {
        World::Current().RequestQuit();
    } else {
        _signals->Fire<OpenMapSceneSignal>();
    }
}

void PauseWindowView::OnRestartLevelButtonClick() {
    _analytics->SendOnRestartButtonClickAnalyticSignal();
    _signals->Fire<CloseWindowSignal>();
    AbandonLevel();
    if (!_isLesson) {
        // Set before the signal, so that whatever opens the map can already see that this is a
        // restart.
        _appData->IsLevelRestarted = true;
        _signals->Fire<OpenMapSceneSignal>();
        return;
    }
    _disposer->DisposeAll();
    // Looked up after the disposal rather than before, so the test sees the session as it is now.
    // The null checks come first because isPlaying is read through the same pointer.
    const SessionInfo* session = SessionInfo::current();
    if (session && session->rule && session->isPlaying) _scenes->Load(ProjectScene::GAMEPLAY.Name);
}

// Nothing of this attempt may reach the next: no tutorial, no bubble of a selected power-up, and no save to resume.
void PauseWindowView::AbandonLevel() {
    _signals->Fire<EndTutorialSignal>();
    _signals->Fire<UnselectPowerUpsSignal>();
    // Saving is switched off before the save is removed; otherwise a later save could bring the
    // abandoned attempt back. This needs a current session.
    SessionInfo::current()->settings.allowsToSave = false;
    SessionInfo::RemoveSavedSession();
}

}  // namespace pawlora
