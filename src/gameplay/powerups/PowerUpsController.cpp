#include "gameplay/powerups/PowerUpsController.h"

#include "app/audio/AudioAssistant.h"
#include "gameplay/powerups/PowerUpsModel.h"
#include "gameplay/powerups/PowerUpsPresenter.h"
#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

using Flags = PowerUpButton::Flags;

PowerUpsController::PowerUpsController(const Panel& panel, float speechBubblePercentPosition)
    : _model(panel.Model),
      _presenter(panel.Presenter),
      _settings(panel.Settings),
      _signals(panel.Signals),
      _speechBubblePercentPosition(speechBubblePercentPosition) {}

void PowerUpsController::SetupPowerUps() {
    Reset();
    HandleSetup();
    _presenter.PowerUpButtonClickedAction.Subscribe(*this, &PowerUpsController::OnPowerUpButtonClicked);
}

void PowerUpsController::Dispose() {
    DeselectCurrentPowerUp();
    _presenter.StopTweensOnButtons();
}

void PowerUpsController::Reset() {
    _model.UpdatePropertiesFromPetDefinition();
    _model.SetTutorialIslandElixirConditions();
    _presenter.ResetViews();
    SetPresenterProperties();
    _model.SetIncomingPowerUpNumber();
}

void PowerUpsController::SetPresenterProperties() {
    _presenter.PushPowerUpDataToButtons(_model.AvailablePowerUps());
    _presenter.SetPowerUpsNewStatus(_model.PowerUpIndexesMarkedNew().Items());
    _presenter.PaintLocksOnPowerUps(_model.IncomingPowerUp());
    _presenter.SetLockedPowerUpsLabels(_model.LockedPowerUpLabels());
    _presenter.SetCooldownData(_model.GetCooldownData());
    SetAllPowerUpsAvailable();
}

void PowerUpsController::OnPowerUpButtonClicked(int index) {
    if (!_isInputEnabled) return;

    _model.MarkPowerUpAsNotNewByIndex(index);
    _presenter.SetPowerUpsNewStatus(_model.PowerUpIndexesMarkedNew().Items());
    if (index == _selectedIndex) {
        HandleSelectingTheSamePowerUp();
    } else {
        HandleSelectingADifferentPowerUp(index);
    }
}

PowerUp* PowerUpsController::SelectedPowerUp() const {
    const std::vector<PowerUp*>& unlocked = _model.AvailablePowerUps();
    return IsPowerUpSelected() && _selectedIndex < std::ssize(unlocked) ? unlocked[_selectedIndex] : nullptr;
}

void PowerUpsController::SelectPowerUpButton(int index) {
    AudioAssistant::Shot(_settings.PowerUpSelectionSound);
    DeselectCurrentPowerUp();
    _presenter.ButtonAt(index).Set(&Flags::Selected, true);
    _selectedIndex = index;
}

void PowerUpsController::DeselectCurrentPowerUp() {
    if (IsPowerUpSelected()) _presenter.ButtonAt(std::exchange(_selectedIndex, -1)).Set(&Flags::Selected, false);
}

void PowerUpsController::ShowSpeechBubble() {
    ShowSpeechBubbleSignal bubble{.BubblePositionPercent = _speechBubblePercentPosition};
    if (const PowerUp* powerUp = SelectedPowerUp()) {
        bubble.Sprite = powerUp->AvailableSprite.Name();
        bubble.Text = powerUp->DescriptionIDS;
    } else {
        const std::vector<int>& levels = _model.LockedPowerUpLabels();
        const bool hasLevel = _selectedIndex > 0 && _selectedIndex <= std::ssize(levels);
        bubble.Sprite = _settings.LockedSprite.Name();
        bubble.Text = _selectedIndex == 0 ? _settings.LockedPowerUpIDS0 : _settings.LockedPowerUpIDS1;
        bubble.IconText = hasLevel ? std::to_string(levels[_selectedIndex - 1]) : "?";
    }
    _signals.Fire(bubble);
}

void PowerUpsController::HideSpeechBubble() {
    _signals.Fire<HideSpeechBubbleSignal>();
}

void PowerUpsController::ShowFreeMarkers() {
    _presenter.SetPowerUpsFreeStatus(_model.GetPowerUpIndexesMarkedFree());
}

void PowerUpsController::UpdatePowerUpButtonsState() {
    for (int index = 0; index < std::ssize(_model.AvailablePowerUps()); ++index) {
        _presenter.ButtonAt(index).Set(&Flags::Available, _model.IsPowerUpAffordableByIndex(index));
    }
}

void PowerUpsController::SetAllPowerUpsAvailable() {
    _presenter.SetOnAllButtons(&Flags::Available, true);
}

void PowerUpsController::LockPowerUp(int index) {
    _presenter.LockPowerUp(index);
}

void PowerUpsController::StartBlinkEffectOnButtons() {
    _presenter.StartBlinkEffectOnButtons(std::ssize(_model.AvailablePowerUps()));
}

Tween PowerUpsController::AnimateIn() {
    return _presenter.AnimateIn();
}

void PowerUpsController::AnimateOut() {
    _presenter.AnimateOut();
}

void PowerUpsController::SquashPresenter() {
    _presenter.GetNode().SetScale(0);
}

Tween PowerUpsController::AnimateUnlockPowerUp(int stage) {
    _model.MakeAvailable(stage);
    return Sequence(*this)
        .Append(_presenter.AnimatePowerUpUnlock(stage, _model.GetPowerUpData(stage)))
        .Join(_presenter.ShowPowerUnlockedLabel())
        .OnComplete([this, stage] {
            _presenter.AnimateHidePowerUnlockedLabel();
            EnablePowerUps();
            _presenter.ShowPowerUpDescription(stage);
        });
}

}  // namespace pawlora
