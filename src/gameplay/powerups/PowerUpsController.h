#pragma once

#include "contracts/SpeechBubbleSignals.h"
#include "engine/tween/Tween.h"
#include "gameplay/powerups/PowerUpInstaller.h"

namespace pawlora {

class PowerUp;
class PowerUpsModel;
class PowerUpsPresenter;

/// What every power-ups panel does, on whichever screen: it fills the buttons, and keeps track of the selected one.
class PowerUpsController : public Object, public IDisposable {
public:
    static constexpr float FRAME_HEIGHT_ON_PREGAMEPLAY = 275;
    static constexpr float FRAME_HEIGHT_IN_COLLECTION = 340;

    /// The parts of one panel, which each kind of controller is made with.
    struct Panel {
        PowerUpsModel& Model;
        PowerUpsPresenter& Presenter;
        const PowerUpInstaller::Settings& Settings;
        SignalBus& Signals;
    };

    /// Once, after the model has been given its pet.
    void SetupPowerUps();
    void StartListeningToButtons();
    void StopListeningToButtons();
    virtual void Reset();
    virtual void Tick() {}
    void Dispose() override;

    /// Until then, and while disabled, taps on the buttons are ignored.
    void EnableInput() { _isInputEnabled = true; }
    void DisableInput() { _isInputEnabled = false; }
    void EnablePowerUps() { EnableInput(); }
    void DisablePowerUps() { DisableInput(); }
    bool IsPowerUpSelected() const { return _selectedPowerUpButtonIndex >= 0; }
    virtual void HandleCancelling() = 0;

    /// Shows which power-ups the player can afford.
    void UpdatePowerUpButtonsState();
    void SetAllPowerUpsAvailable();
    void LockPowerUp(int index);
    void StartBlinkEffectOnButtons();
    void StopTweensOnButtons();

    Tween AnimateIn();
    void AnimateOut();
    /// To nothing, ready for `AnimateIn`.
    void SquashPresenter();
    /// Breaks the lock of that stage's power-up, and then describes it.
    Tween AnimateUnlockPowerUp(int stage);

protected:
    PowerUpsController(const Panel& panel, float speechBubblePercentPosition);

    virtual void HandleSetup() = 0;
    virtual void SetPresenterProperties();
    virtual void HandleSelectingADifferentPowerUp(int index) = 0;
    virtual void HandleSelectingTheSamePowerUp() = 0;

    int SelectedIndex() const { return _selectedPowerUpButtonIndex; }
    bool _hasSelectedADifferentPowerUp() const { return _lastClickedPowerUpButtonIndex != _selectedPowerUpButtonIndex; }
    bool _isButtonAlreadySelected() const { return _selectedPowerUpButtonIndex >= 0; }
    /// A button with no power-up of the pet behind it yet.
    bool _isSelectedPowerUpLocked() const;
    /// Null when nothing, or a locked button, is selected.
    PowerUp* _selectedPowerUp() const;
    void PlaySelectionSound() const;
    /// The button tapped last, in place of the one that was selected.
    void SelectPowerUpButton();
    void DeselectCurrentPowerUp();
    void ShowSpeechBubble();
    void HideSpeechBubble();
    void ShowFreeMarkers();

    PowerUpsModel& _model;
    PowerUpsPresenter& _presenter;
    const PowerUpInstaller::Settings& _settings;
    SignalBus& _signals;

private:
    void AttachToProjectEvents();
    void DetachFromProjectEvents();
    void OnPowerUpButtonClicked(int index);

    float _speechBubblePercentPosition;
    BubbleTonguePosition _bubbleTonguePosition = BubbleTonguePosition::UpperLeft;
    bool _isInputEnabled = false;
    int _lastClickedPowerUpButtonIndex = -1;
    int _selectedPowerUpButtonIndex = -1;
};

}  // namespace pawlora
