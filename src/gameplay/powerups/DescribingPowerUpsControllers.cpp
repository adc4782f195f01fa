/*
 * Handles power-up buttons outside play, where selecting one opens a speech bubble that describes
 * it. The dismissible controllers close the bubble on a second tap, a tap elsewhere or disposal,
 * while the evolution controller keeps it until it is disposed of. Each concrete controller sets
 * its own frame and enables input in HandleSetup, and those for the pre-level window and the
 * collection add their own button details in Reset.
 */
#include "gameplay/powerups/DescribingPowerUpsControllers.h"

#include "app/windows/ClickEventHandler.h"
#include "gameplay/powerups/PowerUpsModel.h"
#include "gameplay/powerups/PowerUpsPresenter.h"

namespace pawlora {

namespace {

using Flags = PowerUpButton::Flags;

// In percent from the top of the screen.
constexpr float BubbleInWindow = 57;
constexpr float BubbleInCollection = 52;

}  // namespace

void DismissiblePowerUpsController::SetClickEventHandler(ClickEventHandler& handler) {
    handler.OnClickEnded.Subscribe(*this, &DismissiblePowerUpsController::OnClickedAnywhere);
}

void DismissiblePowerUpsController::HandleSelectingADifferentPowerUp(int) {
    PlaySelectionSound();
    // Marks this tap as spent, so that OnClickedAnywhere does not close the bubble that the same
    // tap has just opened.
    _hasClickedButton = true;
    SelectPowerUpButton();
    ShowSpeechBubble();
}

void DismissiblePowerUpsController::HandleSelectingTheSamePowerUp() {
    _hasClickedButton = true;
    HandleCancelling();
}

void DismissiblePowerUpsController::HandleCancelling() {
    // Taps elsewhere arrive here whether or not a description is open, so without a selection
    // there is nothing to undo.
    if (!IsPowerUpSelected()) return;
    DeselectCurrentPowerUp();
    HideSpeechBubble();
}

// A window that the back key closes sees no tap, and would leave its bubble behind.
void DismissiblePowerUpsController::Dispose() {
    HandleCancelling();
    PowerUpsController::Dispose();
}

void DismissiblePowerUpsController::OnClickedAnywhere() {
    // Reads and clears the mark in one step, which relies on the button's handler running before
    // this one. A tap on a button sets the mark, and its second report only clears it. The next
    // tap elsewhere finds it clear and closes the description.
    if (!std::exchange(_hasClickedButton, false)) HandleCancelling();
}

PreGameplayPowerUpsController::PreGameplayPowerUpsController(const Panel& panel)
    : DismissiblePowerUpsController(panel, BubbleInWindow) {}

void PreGameplayPowerUpsController::HandleSetup() {
    _presenter.SetPowerUpFrame(true, FRAME_HEIGHT_ON_PREGAMEPLAY);
    EnableInput();
    Tick();
    StartBlinkEffectOnButtons();
}

void PreGameplayPowerUpsController::Reset() {
    // The base class resets first, so that the markers and hidden prices set below have the last
    // word.
    PowerUpsController::Reset();
    ShowFreeMarkers();
    _presenter.SetOnAllButtons(&Flags::PriceHidden, true);
}

// It goes by the wall clock and not by a timer, so that time spent in the background counts.
void PreGameplayPowerUpsController::Tick() {
    const std::vector<PowerUpFreeUsageData> usage = _model.GetPowerUpFreeUsageData();
    for (int index = 0; index < std::ssize(usage); ++index) {
        if (usage[index].IsReadyForUse) continue;

        PowerUpButton& button = _presenter.ButtonAt(index);
        const bool isRenewing = usage[index].TimeRemaining <= TimeSpan{};
        // The flag is written only when it differs from what the button already has, so repeated
        // ticks do not set it again.
        if (button.State().ShowsCountdown != isRenewing) button.Set(&Flags::ShowsCountdown, isRenewing);
        if (isRenewing) {
            button.SetCountdownTime(usage[index].TimeRemaining);
        } else {
            _model.MarkFreePowerUp(index);
            ShowFreeMarkers();
        }
    }
}

PetCollectionPowerUpsController::PetCollectionPowerUpsController(const Panel& panel)
    : DismissiblePowerUpsController(panel, BubbleInCollection) {}

void PetCollectionPowerUpsController::HandleSetup() {
    _presenter.SetPowerUpFrame(true, FRAME_HEIGHT_IN_COLLECTION);
    EnableInput();
}

void PetCollectionPowerUpsController::Reset() {
    PowerUpsController::Reset();
    _presenter.SetOnAllButtons(&Flags::ShowsCooldownInfo, true);
    if (_model.CanStageUpWithoutEvolution()) {
        // The evolution stage serves as the index of the button as well, here and in
        // ShowStageUpAnimation.
        _presenter.ButtonAt(_model.GetCurrentPetEvolutionStage())
            .StartStageUpAvailableSequence(_model.GetStageUpCooldownDifference());
    }
    StartBlinkEffectOnButtons();
}

Tween PetCollectionPowerUpsController::ShowStageUpAnimation() {
    const int newest = _model.GetCurrentPetEvolutionStage();
    // Both cooldowns are read from the model at the call, before the animation plays. Reset runs
    // when it completes and sets the buttons up again from the model as it is by then. The
    // callback holds a plain pointer to this controller, which must outlive the tween.
    return _presenter.ButtonAt(newest)
        .StartStageUpSequence(_model.GetNextCooldownForPowerup(newest), _model.GetCooldownData().at(newest))
        .OnComplete([this] { Reset(); });
}

EvolutionPowerUpsController::EvolutionPowerUpsController(const Panel& panel)
    : PowerUpsController(panel, BubbleInWindow) {}

void EvolutionPowerUpsController::HandleSetup() {
    _presenter.SetPowerUpFrame(false, 0);
    EnableInput();
}

// No mark is needed for the tap, since this controller does not listen for taps elsewhere.
void EvolutionPowerUpsController::HandleSelectingADifferentPowerUp(int) {
    PlaySelectionSound();
    SelectPowerUpButton();
    ShowSpeechBubble();
}

void EvolutionPowerUpsController::Dispose() {
    PowerUpsController::Dispose();
    // HandleCancelling does nothing in this class, so the bubble has to be hidden here directly.
    HideSpeechBubble();
}

}  // namespace pawlora
