#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/powerups/PowerUpInstaller.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace pawlora {

class BlinkEffect;
class PowerUp;
class TimeDisplayPresenter;

/// One of a panel's three buttons. All that it shows follows from its flags.
class PowerUpButton : public Component {
public:
    struct Flags {
        /// There is no unlocked power-up behind it.
        bool Locked = true;
        bool Selected = false;
        /// The player can afford it.
        bool Available = false;
        bool New = false;
        bool Free = false;
        /// The pet has the cards to unlock it.
        bool ReadyToUnlock = false;
        bool PriceHidden = false;
        bool ShowsCooldownInfo = false;
        bool ShowsCountdown = false;
        bool ShowsCooldownDifference = false;
    };

    void Describe(Fields& fields) override;
    void Construct(PowerUpInstaller::Settings& settings);

    Event<>& Clicked();
    const Flags& State() const { return _flags; }
    /// `button.Set(&Flags::Selected, true)`
    void Set(bool Flags::*flag, bool value);
    /// Locked, affordable and bare. The badges and the lock's colour stay.
    void ResetUI();

    /// The power-up's flights start at this button from now on.
    void SetPowerUpData(PowerUp& powerUp);
    void SetLockedPowerUpLabelTexts(std::string text);
    void SetCooldownTime(TimeSpan cooldown);
    void SetCountdownTime(TimeSpan remaining);
    void SetPowerUpFrame(bool visible, float height);

    void StartBlinkEffect();
    void StopBlinkEffect();
    /// Keeps showing by how much the next level would shorten the cooldown.
    void StartStageUpAvailableSequence(TimeSpan difference);
    Sequence StartStageUpSequence(TimeSpan next, TimeSpan current);
    Sequence AnimateUnlock();
    void DisposeTweens();

    /// The clock's hand jumps a quarter turn each second, and trembles in the last quarter of it.
    static float ClockHandAngle(TimeSpan remaining);

private:
    void UpdateUI();
    void UpdateLock();
    Sprite GetPowerUpSprite() const;
    void ShowPrice(bool shown);
    void ResetCooldownDifference();
    Tween CreateTimeTween(TimeSpan from, TimeSpan to);
    Tween FlashIcon(float from, float to);

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Image> _lock;
    Ref<Label> _powerUpLevelAvailability;
    Ref<Node> _price;
    Ref<Label> _costText;
    Ref<Node> _newText;
    Ref<Node> _freeText;
    Ref<Node> _powerUpFrame;
    Ref<Node> _cooldownBackground;
    Ref<TimeDisplayPresenter> _cooldownInfoTimeDisplay;
    Ref<TimeDisplayPresenter> _cooldownDifferenceTimeDisplay;
    Ref<Node> _countdownBackground;
    Ref<TimeDisplayPresenter> _countdownTimeDisplay;
    Ref<Node> _clockHand;
    Ref<Node> _raysParticle;
    Ref<BlinkEffect> _blinkEffect;
    Sprite _backgroundActive;
    Sprite _backgroundNotActive;
    SoundName _powerUnlockSound;

    const PowerUpInstaller::Settings* _settings = nullptr;
    const PowerUp* _powerUp = nullptr;
    Flags _flags;
    Vec2 _lockRestingPosition{0};
    Vec2 _cooldownDifferenceRestingPosition{0};
    Tween _lockPulse;
    Tween _newPulse;
    Tween _freePulse;
    Tween _cooldownDifferencePulse;
};

}  // namespace pawlora
