/*
 * Draws one power-up button from its flags and builds the animations for unlocking and levelling
 * up. Set changes a flag and redraws the whole button through UpdateUI, so callers needn't care
 * which parts depend on it. Construct has to come first, since a redraw reads the settings and the
 * lock's resting position. Animations move, scale and fade the same nodes that a redraw touches,
 * so pulses are tracked in members and poses are restored before they are reused.
 */
#include "gameplay/powerups/PowerUpButton.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/animation/BlinkEffect.h"
#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/controls/TimeDisplayPresenter.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

static const RegisterComponent<PowerUpButton> registerPowerUpButton{"PowerUpButton"};

namespace {

constexpr float StrongOvershoot = 10;
constexpr float LockReleaseDuration = 2.5f;
// This and the next are moments on AnimateUnlock's timeline, while the other times here are
// durations.
constexpr float TimeForIconFlashing = 0.8f;
constexpr float TimeForIconActivation = 2;
constexpr float FlashDuration = 0.15f;
constexpr float CooldownDifferenceDrop = 100;

void SetPulsing(Tween& pulse, Node& node, bool pulsing) {
    // UpdateUI comes through here on each change of a flag, so a pulse that already runs is left
    // alone instead of starting over.
    if (pulsing == pulse.IsActive()) return;
    if (pulsing) {
        pulse = CommonTweenAnimations::AnimateStrechingPulse(node);
    } else {
        CommonTweenAnimations::KillAndRewind(pulse);
    }
}

void ShowBadge(Node& badge, Tween& pulse, bool shown) {
    badge.SetActive(shown);
    SetPulsing(pulse, badge, shown);
}

}  // namespace

// The class uses these references without null checks, so a button's data has to supply them.
void PowerUpButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("icon", _icon);
    fields("background", _background);
    fields("lock", _lock);
    fields("unlockLevel", _powerUpLevelAvailability);
    fields("price", _price);
    fields("cost", _costText);
    fields("newBadge", _newText);
    fields("freeBadge", _freeText);
    fields("frame", _powerUpFrame);
    fields("cooldown", _cooldownBackground);
    fields("cooldownTime", _cooldownInfoTimeDisplay);
    fields("cooldownDifference", _cooldownDifferenceTimeDisplay);
    fields("countdown", _countdownBackground);
    fields("countdownTime", _countdownTimeDisplay);
    fields("clockHand", _clockHand);
    fields("rays", _raysParticle);
    fields("blink", _blinkEffect);
    fields("activeBackground", _backgroundActive);
    fields("idleBackground", _backgroundNotActive);
    fields("unlockSound", _powerUnlockSound);
}

// Call it before anything has moved the lock or the cooldown difference, as their present
// positions become the ones that later resets return to. Only a pointer to the settings is kept,
// so they must outlive the button.
void PowerUpButton::Construct(PowerUpInstaller::Settings& settings) {
    _settings = &settings;
    _lockRestingPosition = _lock->GetNode().LocalPosition();
    _cooldownDifferenceRestingPosition = _cooldownDifferenceTimeDisplay->GetNode().LocalPosition();
}

Event<>& PowerUpButton::Clicked() {
    return _button->Clicked;
}

void PowerUpButton::Set(bool Flags::*flag, bool value) {
    _flags.*flag = value;
    UpdateUI();
}

void PowerUpButton::ResetUI() {
    // Flags not named here fall back to their defaults, which makes the button locked, unselected
    // and without cooldown or countdown.
    _flags = {.Available = true, .New = _flags.New, .Free = _flags.Free, .ReadyToUnlock = _flags.ReadyToUnlock};
    // Flash and rays follow from no flag, so UpdateUI would leave them on if an animation had been
    // cut short.
    _icon->SetFlash(0);
    _raysParticle->SetActive(false);
    UpdateUI();
}

// Keeps a pointer, so the power-up must outlive its use here. Nothing is redrawn: the icon changes
// with the next flag that is set.
void PowerUpButton::SetPowerUpData(PowerUp& powerUp) {
    _powerUp = &powerUp;
    _costText->SetText(std::to_string(powerUp.EnergyCost));
    powerUp.PowerUpButtonTransform = _button->GetNode();
}

void PowerUpButton::SetLockedPowerUpLabelTexts(std::string text) {
    _powerUpLevelAvailability->SetText(std::move(text));
}

void PowerUpButton::SetCooldownTime(TimeSpan cooldown) {
    _cooldownInfoTimeDisplay->SetTime(cooldown);
}

void PowerUpButton::SetCountdownTime(TimeSpan remaining) {
    _countdownTimeDisplay->SetTime(remaining);
    _clockHand->SetRotation(ClockHandAngle(remaining));
}

// With 7.802 seconds left, the milliseconds are 802, above 750, and 802 % 4 picks -5. The seconds
// give 7 % 4 * 90 = 270, so the angle is -275. With 7.5 seconds left there is no tremble and it is
// -270.
float PowerUpButton::ClockHandAngle(TimeSpan remaining) {
    constexpr std::array<float, 4> tremble{5, 0, -5, 0};
    // A remainder takes the sign of its dividend, so without abs a time below zero could index the
    // array with a negative number.
    const int64_t milliseconds = std::abs(remaining.Ticks / (TimeSpan::TicksPerSecond / 1000) % 1000);
    return (milliseconds > 750 ? tremble[milliseconds % 4] : 0) - remaining.Seconds() % 4 * 90;
}

void PowerUpButton::SetPowerUpFrame(bool visible, float height) {
    _powerUpFrame->SetActive(visible);
    _powerUpFrame->SetSize({_powerUpFrame->Size().x, height});
}

void PowerUpButton::UpdateUI() {
    _icon->SetSprite(GetPowerUpSprite());
    _background->SetSprite(_flags.Selected ? _backgroundActive : _backgroundNotActive);
    ShowPrice(!_flags.Locked && !_flags.Free && !_flags.PriceHidden);
    UpdateLock();
    ShowBadge(*_newText, _newPulse, _flags.New);
    // A locked button keeps its Free flag but not the badge, which appears with the first redraw
    // after unlocking.
    ShowBadge(*_freeText, _freePulse, _flags.Free && !_flags.Locked);
    _cooldownBackground->SetActive(_flags.ShowsCooldownInfo);
    _countdownBackground->SetActive(_flags.ShowsCountdown);
    ShowBadge(_cooldownDifferenceTimeDisplay->GetNode(), _cooldownDifferencePulse, _flags.ShowsCooldownDifference);
}

Sprite PowerUpButton::GetPowerUpSprite() const {
    // A button that has no power-up yet is drawn as locked, whatever its flag says.
    if (_flags.Locked || !_powerUp) return _flags.Selected ? _settings->LockedSelectedSprite : _settings->LockedSprite;
    // Selection wins over affordability, so a selected power-up looks active even when energy is
    // short.
    if (_flags.Selected) return _powerUp->ActiveSprite;
    return _flags.Available ? _powerUp->AvailableSprite : _powerUp->UnavailableSprite;
}

void PowerUpButton::ShowPrice(bool shown) {
    _price->SetActive(shown);
    // Coloured even while hidden, so the price is right whenever it is next shown.
    _costText->SetColor(_flags.Available ? _settings->NormalTextColor : _settings->NoEnergyTextColor);
}

void PowerUpButton::UpdateLock() {
    Node& lock = _lock->GetNode();
    lock.SetActive(_flags.Locked);
    _lock->SetSprite(_flags.ReadyToUnlock ? _settings->LockReadyForStageUpSymbolSprite
                                          : _settings->LockRegularSymbolSprite);
    // While the pulse runs, the lock's pose belongs to the tween, and setting it here would
    // disturb it on each redraw.
    if (!_lockPulse.IsActive()) {
        // An earlier unlocking has left it broken open.
        lock.SetLocalPosition(_lockRestingPosition);
        lock.SetRotation(0);
        lock.SetScale(1);
        lock.SetAlpha(1);
        _lock->SetAlpha(1);
    }
    // Follows the restoring above, so that a new pulse starts from the resting pose.
    SetPulsing(_lockPulse, lock, _flags.Locked && _flags.ReadyToUnlock);

    Label& level = *_powerUpLevelAvailability;
    level.GetNode().SetActive(_flags.Locked);
    // AnimateUnlock fades this label to 0, so it would stay invisible if the button were locked
    // again.
    level.GetNode().SetAlpha(1);
    level.SetStyle(_flags.Selected ? _settings->LockedSelectedPowerUpMaterial
                                   : _settings->LockedUnselectedPowerUpMaterial);
}

void PowerUpButton::StartBlinkEffect() {
    _blinkEffect->StopBlinking();
    _blinkEffect->Blink();
}

void PowerUpButton::StopBlinkEffect() {
    _blinkEffect->StopBlinking();
}

// StartStageUpSequence leaves the label 100 lower and fully faded, so the next showing has to
// start from rest. The pulse is killed first, or its rewinding could overwrite the pose set here.
void PowerUpButton::ResetCooldownDifference() {
    CommonTweenAnimations::KillAndRewind(_cooldownDifferencePulse);
    Node& difference = _cooldownDifferenceTimeDisplay->GetNode();
    difference.SetLocalPosition(_cooldownDifferenceRestingPosition);
    difference.SetScale(1);
    difference.SetAlpha(1);
}

void PowerUpButton::StartStageUpAvailableSequence(TimeSpan difference) {
    ResetCooldownDifference();
    _cooldownDifferenceTimeDisplay->SetTime(difference, TimeDisplayPresenter::Sign::Negative);
    // ResetCooldownDifference has killed the pulse, so this redraw starts it afresh even if the
    // flag was already set.
    Set(&Flags::ShowsCooldownDifference, true);
}

// Takes the new cooldown first and the old one second, whereas CreateTimeTween wants the start
// first. The time counts over while the difference drops and fades beside it.
Sequence PowerUpButton::StartStageUpSequence(TimeSpan next, TimeSpan current) {
    ResetCooldownDifference();
    return Sequence(*this)
        .AppendCallback([this] { _raysParticle->SetActive(true); })
        .Append(ScaleTo(*this, 1.2f, 1).Ease(Ease::InOutBack, StrongOvershoot))
        .Append(ScaleTo(_cooldownInfoTimeDisplay, 1.1f, 0.5f).Ease(Ease::OutBack, StrongOvershoot))
        .Join(CreateTimeTween(current, next))
        .Join(LocalMoveYTo(_cooldownDifferenceTimeDisplay, -CooldownDifferenceDrop, 2).Relative())
        .Join(FadeTo(_cooldownDifferenceTimeDisplay, 0, 2))
        .Append(ScaleTo(_cooldownInfoTimeDisplay, 1, 0.5f).Ease(Ease::OutBack, StrongOvershoot))
        .AppendCallback([this] { _raysParticle->SetActive(false); })
        .Append(ScaleTo(*this, 1, 0.3f).Ease(Ease::InOutBack, StrongOvershoot));
}

Tween PowerUpButton::CreateTimeTween(TimeSpan from, TimeSpan to) {
    return TweenValue(*this, from.Ticks, to.Ticks, 1, [this](int64_t ticks) { SetCooldownTime({ticks}); });
}

Tween PowerUpButton::FlashIcon(float from, float to) {
    return TweenValue(*this, from, to, FlashDuration, [this](float amount) { _icon->SetFlash(amount); });
}

// The flags change without a redraw, so that the lock is still there to be broken.
Sequence PowerUpButton::AnimateUnlock() {
    // The release animates the same lock, and a pulse still running would compete with it.
    CommonTweenAnimations::KillAndRewind(_lockPulse);
    // Scale and position are noted before the icon grows and shakes, so the end of the sequence
    // can restore them exactly.
    const Vec2 iconScale = _icon->GetNode().Scale();
    const Vec2 iconPosition = _icon->GetNode().LocalPosition();

    return Sequence(*this)
        .AppendCallback([this] {
            // The sprite chosen later depends on these. The lock and its level stay active until
            // the next redraw hides them.
            _flags.Locked = false;
            _flags.Available = true;
            AudioAssistant::Shot(_powerUnlockSound);
        })
        .Insert(0, CommonTweenAnimations::AnimateLockRelease(*_lock, LockReleaseDuration))
        .InsertCallback(TimeForIconFlashing, [this] { _raysParticle->SetActive(true); })
        .Insert(TimeForIconFlashing, FadeTo(_powerUpLevelAvailability, 0, 0.5f))
        .Insert(TimeForIconFlashing, FlashIcon(0, 1))
        .Insert(TimeForIconFlashing, ScaleTo(_icon, iconScale * 1.3f, 1).Ease(Ease::OutBack))
        .Insert(TimeForIconFlashing, ShakePosition(_icon, Vec2(8), 1, {.Vibrato = 20, .Randomness = 180}))
        .InsertCallback(TimeForIconActivation,
                        [this] {
                            // Swapped at 2, when the flash begun at 0.8 has long reached full
                            // strength, so the change happens beneath it. SetPowerUpData must have
                            // been called, or the locked sprite would come back.
                            _icon->SetSprite(GetPowerUpSprite());
                            // Set to nothing before the price is shown, so it grows in instead of
                            // appearing at full size for a moment.
                            _price->SetScale(0);
                            ShowPrice(true);
                        })
        .Append(FlashIcon(1, 0))
        .Join(
            TweenValue(*_price, 0.0f, 1.0f, 0.5f, [this](float scale) { _price->SetScale(scale); }).Ease(Ease::OutCirc))
        .Join(ScaleTo(_icon, iconScale, 0.5f).Ease(Ease::OutElastic))
        .AppendCallback([this, iconPosition] { _icon->GetNode().SetLocalPosition(iconPosition); });
}

// Covers the pulses kept in members. The sequences handed to callers are not tracked here.
void PowerUpButton::DisposeTweens() {
    for (const Tween& pulse : {_lockPulse, _newPulse, _freePulse, _cooldownDifferencePulse}) {
        CommonTweenAnimations::KillAndRewind(pulse);
    }
}

}  // namespace pawlora
