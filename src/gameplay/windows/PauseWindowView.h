#pragma once

#include "app/localisation/LocalizationManager.h"
#include "app/windows/WindowView.h"

namespace engine {
class Button;
class Scenes;
}  // namespace engine

namespace pawlora {

class AudioAssistant;
class DifficultyRenderer;
class LevelInfoContentManager;
class LocalizableText;
class ObjectDisposer;
class PauseWindowAnalytics;
class PawloraAppDataUtility;
class PlayerProgress;

class PauseButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);

private:
    Ref<Button> _pauseButton;
};

/// Switches the sound, and restarts or leaves the level. It stops no time.
///
/// During the lessons there is no map to go back to: restarting reloads the scene, and quitting ends the game.
class PauseWindowView : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals, AudioAssistant& audio, LevelInfoContentManager& levelInfo,
                   PawloraAppDataUtility& appData, ObjectDisposer& disposer, PlayerProgress& progress,
                   PauseWindowAnalytics& analytics, Scenes& scenes);
    void Start() override;
    /// Outside the lessons both ways out of the level lead to the loading screen: its pages are read meanwhile.
    void RefreshUi() override;
    BackButtonHandlingType GetBackButtonActionType() override;

private:
    void ListenToVolumeButtons();
    void UpdateVolumeToggles();
    void OnCloseWindowButtonClick();
    void OnQuitLevelButtonClick();
    void OnRestartLevelButtonClick();
    void AbandonLevel();

    Ref<Button> _closeWindowButton;
    Ref<Button> _musicOnButton;
    Ref<Button> _musicOffButton;
    Ref<Button> _soundOnButton;
    Ref<Button> _soundOffButton;
    Ref<Button> _quitButton;
    Ref<Button> _restartLevelButton;
    Ref<LocalizableText> _levelLabel;
    Ref<DifficultyRenderer> _levelDifficultyRenderer;
    TextKey _quitGameText;

    SignalBus* _signals = nullptr;
    AudioAssistant* _audio = nullptr;
    LevelInfoContentManager* _levelInfo = nullptr;
    PawloraAppDataUtility* _appData = nullptr;
    ObjectDisposer* _disposer = nullptr;
    PauseWindowAnalytics* _analytics = nullptr;
    Scenes* _scenes = nullptr;
    bool _isLesson = false;
    std::shared_ptr<void> _loadingScreenPages;
};

}  // namespace pawlora
