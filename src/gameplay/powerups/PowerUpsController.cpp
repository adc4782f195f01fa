/*
 * Holds what power-up panels have in common: which button is selected, how model data reaches the
 * buttons, and when presses count. A press arrives in OnPowerUpButtonClicked, which notes the
 * index and passes on to one of two virtual handlers, and these decide what a selection means on
 * their screen. The model is brought up to date before the presenter is filled from it. The
 * selection is an index that is -1 when there is none, and it may point to a locked button.
 */
#include "gameplay/powerups/PowerUpsController.h"

#include "app/audio/AudioAssistant.h"
#include "board/Project.h"
#include "board/field/Slot.h"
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

// The buttons are connected last, so no press can reach a panel that is still being set up. Reset
// and HandleSetup are virtual, and the derived parts run within this order.
void PowerUpsController::SetupPowerUps() {
    Reset();
    AttachToProjectEvents();
    HandleSetup();
    StartListeningToButtons();
}

// Each screen's panel goes by the level: its buttons work from the level's start until all its goals are reached.
void PowerUpsController::AttachToProjectEvents() {
    BoardEvents& board = Project::events();
    board.OnLevelStart.Subscribe(*this, &PowerUpsController::EnableInput);
    board.onAllTargetsIsReached.Subscribe(*this, &PowerUpsController::DisableInput);
    board.onAllTargetsIsReached.Subscribe(*this, [this] { _model.SetPostTutorialIslandElixirConditions(); });
    board.onLevelFailed.Subscribe(*this, [this] { _model.SetPostTutorialIslandElixirConditions(); });
}

void PowerUpsController::DetachFromProjectEvents() {
    BoardEvents& board = Project::events();
    board.OnLevelStart.Unsubscribe(*this);
    board.onAllTargetsIsReached.Unsubscribe(*this);
    board.onLevelFailed.Unsubscribe(*this);
}

void PowerUpsController::StartListeningToButtons() {
    _presenter.PowerUpButtonClickedAction.Subscribe(*this, &PowerUpsController::OnPowerUpButtonClicked);
}

void PowerUpsController::StopListeningToButtons() {
    _presenter.PowerUpButtonClickedAction.Unsubscribe(*this);
}

void PowerUpsController::Dispose() {
    // Deselecting redraws the button, which can start its pulses, so it precedes the stopping of
    // the tweens. A derived class that needs the selection must read it before calling this.
    DeselectCurrentPowerUp();
    StopListeningToButtons();
    StopTweensOnButtons();
    DetachFromProjectEvents();
}

void PowerUpsController::Reset() {
    _model.UpdatePropertiesFromPetDefinition();
    _model.SetTutorialIslandElixirConditions();
    // The views are cleared before the data is pushed, or the clearing would wipe what was just
    // shown.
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

    _lastClickedPowerUpButtonIndex = index;
    // The mark goes with the press itself, even if the handler then refuses the selection.
    _model.MarkPowerUpAsNotNewByIndex(index);
    _presenter.SetPowerUpsNewStatus(_model.PowerUpIndexesMarkedNew().Items());
    if (_hasSelectedADifferentPowerUp()) {
        HandleSelectingADifferentPowerUp(index);
    } else {
        HandleSelectingTheSamePowerUp();
    }
    // A chip pressed for a swap would otherwise stay raised under the dimmed board.
    Slot::UnselectAllSlots();
}

// Unlocked power-ups fill the first buttons. With two of them, indexes 0 and 1 are unlocked and 2
// is locked. For -1 the answer is false, so this alone doesn't prove that a power-up is selected.
bool PowerUpsController::_isSelectedPowerUpLocked() const {
    return _selectedPowerUpButtonIndex >= std::ssize(_model.AvailablePowerUps());
}

// Null both without a selection and on a locked button. The selection is checked first, which
// keeps -1 from being used as an index.
PowerUp* PowerUpsController::_selectedPowerUp() const {
    if (!_isButtonAlreadySelected() || _isSelectedPowerUpLocked()) return nullptr;
    return _model.AvailablePowerUps()[_selectedPowerUpButtonIndex];
}

void PowerUpsController::PlaySelectionSound() const {
    AudioAssistant::Shot(_settings.PowerUpSelectionSound);
}

void PowerUpsController::SelectPowerUpButton() {
    // Must precede the new index, since it finds the button to clear by the old one.
    DeselectCurrentPowerUp();
    _presenter.ButtonAt(_lastClickedPowerUpButtonIndex).Set(&Flags::Selected, true);
    _selectedPowerUpButtonIndex = _lastClickedPowerUpButtonIndex;
}

void PowerUpsController::DeselectCurrentPowerUp() {
    if (IsPowerUpSelected())
        _presenter.ButtonAt(std::exchange(_selectedPowerUpButtonIndex, -1)).Set(&Flags::Selected, false);
}

void PowerUpsController::ShowSpeechBubble() {
    ShowSpeechBubbleSignal bubble{.BubblePositionPercent = _speechBubblePercentPosition,
                                  .BubbleTonguePosition = _bubbleTonguePosition};
    if (const PowerUp* powerUp = _selectedPowerUp()) {
        bubble.Sprite = powerUp->AvailableSprite.Name();
        bubble.Text = powerUp->DescriptionIDS;
    } else {
        const std::vector<int>& levels = _model.LockedPowerUpLabels();
        const int index = _selectedPowerUpButtonIndex;
        // The levels start with the second button, so button 2 reads levels[1]. The first button,
        // and one beyond the list, show a question mark instead.
        const bool hasLevel = index > 0 && index <= std::ssize(levels);
        bubble.Sprite = _settings.LockedSprite.Name();
        bubble.Text = index == 0 ? _settings.LockedPowerUpIDS0 : _settings.LockedPowerUpIDS1;
        bubble.IconText = hasLevel ? std::to_string(levels[index - 1]) : "?";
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
    // Covers just the unlocked buttons, as a locked one has no power-up whose price could be
    // compared.
    for (int index = 0; index < std::ssize(_model.AvailablePowerUps()); ++index) {
        _presenter.ButtonAt(index).Set(&Flags::Available, _model.IsPowerUpAffordableByIndex(index));
    }
}

// Disregards the energy at hand: prices look affordable until UpdatePowerUpButtonsState puts the
// real state back.
void PowerUpsController::SetAllPowerUpsAvailable() {
    _presenter.SetOnAllButtons(&Flags::Available, true);
}

void PowerUpsController::LockPowerUp(int index) {
    _presenter.LockPowerUp(index);
}

void PowerUpsController::StartBlinkEffectOnButtons() {
    _presenter.StartBlinkEffectOnButtons(std::ssize(_model.AvailablePowerUps()));
}

void PowerUpsController::StopTweensOnButtons() {
    _presenter.StopTweensOnButtons();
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
    // Comes first because the power-up's data is fetched while the sequence is being built. The
    // model therefore counts it as available even if the animation never finishes, whereas
    // enabling the panel and showing the description wait for its end.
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
