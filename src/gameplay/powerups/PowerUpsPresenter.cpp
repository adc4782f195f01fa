/*
 * Turns the data it is given into flags, labels and tweens on the panel's buttons, and passes taps
 * back as events; it decides nothing about costs or unlocking. Describe supplies the nodes that
 * Construct then subscribes to and hides. Buttons are addressed by index, and a tap reports that
 * same index. Two labels announce an unlock, and _isUnlockingFirstPowerUp chooses which of them
 * the label methods act on.
 */
#include "gameplay/powerups/PowerUpsPresenter.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<PowerUpsPresenter> registerPresenter{"PowerUpsPresenter"};
static const RegisterComponent<PowerUpsElixirCounter> registerElixirCounter{"PowerUpsElixirCounter"};

namespace {

using Flags = PowerUpButton::Flags;

constexpr float AnimationDuration = 0.5f;

}  // namespace

void PowerUpsPresenter::Describe(Fields& fields) {
    fields("buttons", _powerUpButtons);
    fields("elixirCounter", _elixirCounter);
    fields("plusButton", _plusButton);
    fields("firstUnlockedLabel", _firstPowerUnlockedLabel);
    fields("nextUnlockedLabel", _nextPowerUnlockedLabel);
}

void PowerUpsPresenter::Construct(PowerUpInstaller::Settings& settings) {
    _settings = &settings;
    for (int index = 0; index < std::ssize(_powerUpButtons); ++index) {
        // The index is captured by value, so each handler keeps its own number after the loop has
        // ended.
        ButtonAt(index).Clicked().Subscribe(*this, [this, index] { PowerUpButtonClickedAction.Invoke(index); });
    }
    _plusButton->Clicked.Subscribe(*this, [this] { PlusButtonClickedAction.Invoke(); });
    _elixirCounter->Hide();
    _firstPowerUnlockedLabel->SetActive(false);
    _nextPowerUnlockedLabel->SetActive(false);
}

// The member pointer names the flag, so one loop serves them all: &Flags::Free with false makes no
// button free.
void PowerUpsPresenter::SetOnAllButtons(bool Flags::*flag, bool value) {
    for (const auto& button : _powerUpButtons) button->Set(flag, value);
}

void PowerUpsPresenter::ResetViews() {
    for (const auto& button : _powerUpButtons) button->ResetUI();
    // Undoes the zero scale that AnimateOut ends on, without which a reused panel would stay
    // invisible.
    GetNode().SetScale(1);
    HidePowerUnlockedLabel();
    SetOnAllButtons(&Flags::Free, false);
}

void PowerUpsPresenter::PushPowerUpDataToButtons(const std::vector<PowerUp*>& powerUps) {
    // A list longer than the buttons throws from the bounds check in ButtonAt, after the earlier
    // buttons have been filled.
    for (int index = 0; index < std::ssize(powerUps); ++index) {
        ButtonAt(index).SetPowerUpData(*powerUps[index]);
        ButtonAt(index).Set(&Flags::Locked, false);
    }
}

void PowerUpsPresenter::SetPowerUpsNewStatus(const std::vector<int>& indexes) {
    for (int index = 0; index < std::ssize(_powerUpButtons); ++index) {
        // Written both ways, so a button missing from the list loses its mark: {2} marks the third
        // and clears the first two.
        ButtonAt(index).Set(&Flags::New, std::ranges::count(indexes, index) > 0);
    }
}

void PowerUpsPresenter::SetPowerUpsFreeStatus(std::span<const bool> flags) {
    for (int index = 0; index < std::ssize(flags); ++index) ButtonAt(index).Set(&Flags::Free, flags[index]);
}

void PowerUpsPresenter::PaintLocksOnPowerUps(int index) {
    // An index of -1, the model's value for no incoming power-up, matches no button and so clears
    // the flag on all of them.
    for (int each = 0; each < std::ssize(_powerUpButtons); ++each)
        ButtonAt(each).Set(&Flags::ReadyToUnlock, each == index);
}

void PowerUpsPresenter::SetLockedPowerUpsLabels(const std::vector<int>& levels) {
    for (int index = 0; index < std::ssize(_powerUpButtons); ++index) {
        // The list has no entry for the first button, so each button reads one place back: {5, 12}
        // gives "?", "5" and "12", while {5} leaves the third at "?".
        const bool hasLevel = index > 0 && index <= std::ssize(levels);
        ButtonAt(index).SetLockedPowerUpLabelTexts(hasLevel ? std::to_string(levels[index - 1]) : "?");
    }
}

void PowerUpsPresenter::SetCooldownData(const std::vector<TimeSpan>& cooldowns) {
    for (int index = 0; index < std::ssize(cooldowns); ++index) ButtonAt(index).SetCooldownTime(cooldowns[index]);
}

void PowerUpsPresenter::LockPowerUp(int index) {
    if (index >= 0 && index < std::ssize(_powerUpButtons)) ButtonAt(index).Set(&Flags::Locked, true);
}

void PowerUpsPresenter::SetPowerUpFrame(bool visible, float height) {
    for (const auto& button : _powerUpButtons) button->SetPowerUpFrame(visible, height);
}

void PowerUpsPresenter::StartBlinkEffectOnButtons(int count) {
    for (int index = 0; index < count; ++index) ButtonAt(index).StartBlinkEffect();
}

void PowerUpsPresenter::StopTweensOnButtons() {
    for (const auto& button : _powerUpButtons) {
        button->DisposeTweens();
        button->StopBlinkEffect();
    }
}

Tween PowerUpsPresenter::AnimateIn() {
    // Set at once, so the panel grows from nothing whatever scale an earlier animation left.
    // OutBack overshoots full size a little before settling.
    GetNode().SetScale(0);
    return ScaleTo(*this, 1, AnimationDuration).Ease(Ease::OutBack);
}

Tween PowerUpsPresenter::AnimateOut() {
    GetNode().SetScale(1);
    return ScaleTo(*this, 0, AnimationDuration).Ease(Ease::InBack);
}

void PowerUpsPresenter::SetEnergyCounterEnabled(bool enabled) {
    // Hides by scale, so the node stays active.
    _elixirCounter->GetNode().SetScale(enabled ? 1 : 0);
}

void PowerUpsPresenter::SetPlusButtonSprite(bool active) {
    _plusButton->GetNode().Get<Image>()->SetSprite(active ? _settings->ActivePlusSymbolSprite
                                                          : _settings->InactivePlusSymbolSprite);
}

Tween PowerUpsPresenter::AnimatePowerUpUnlock(int index, PowerUp& powerUp) {
    // Has to be set before the label is shown, since GetPowerUnlockedLabel goes by it until the
    // next unlock.
    _isUnlockingFirstPowerUp = index == 0;
    ButtonAt(index).SetPowerUpData(powerUp);
    return ButtonAt(index).AnimateUnlock();
}

Node& PowerUpsPresenter::GetPowerUnlockedLabel() const {
    return _isUnlockingFirstPowerUp ? *_firstPowerUnlockedLabel : *_nextPowerUnlockedLabel;
}

Tween PowerUpsPresenter::ShowPowerUnlockedLabel() {
    // Gives the tweens their starting point of zero scale and alpha, and activates the label that
    // Construct switched off.
    HidePowerUnlockedLabel();
    Node& label = GetPowerUnlockedLabel();
    return Sequence(*this)
        .Append(ScaleTo(label, 1, AnimationDuration))
        .Join(FadeTo(label, 1, AnimationDuration))
        .Ease(Ease::OutCirc);
}

void PowerUpsPresenter::HidePowerUnlockedLabel() {
    Node& label = GetPowerUnlockedLabel();
    label.SetActive(true);
    label.SetAlpha(0);
    label.SetScale(0);
}

void PowerUpsPresenter::AnimateHidePowerUnlockedLabel() {
    // Shrinks the label but leaves its alpha; HidePowerUnlockedLabel resets both before the next
    // showing.
    ScaleTo(GetPowerUnlockedLabel(), 0, AnimationDuration);
}

}  // namespace pawlora
