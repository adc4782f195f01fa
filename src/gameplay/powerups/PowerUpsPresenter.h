#pragma once

#include <span>
#include <vector>

#include "app/widgets/animation/AnimationCounter.h"
#include "gameplay/powerups/PowerUpButton.h"

namespace pawlora {

/// The player's elixir, which slides out from behind the panel while a power-up is selected.
class PowerUpsElixirCounter : public AnimationCounter {};

/// The view of a power-ups panel.
class PowerUpsPresenter : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PowerUpInstaller::Settings& settings);

    PowerUpButton& ButtonAt(int index) const { return *_powerUpButtons.at(index); }
    void SetOnAllButtons(bool PowerUpButton::Flags::*flag, bool value);

    void ResetViews();
    /// Unlocks one button for each, and leaves the rest as they are.
    void PushPowerUpDataToButtons(const std::vector<PowerUp*>& powerUps);
    void SetPowerUpsNewStatus(const std::vector<int>& indexes);
    void SetPowerUpsFreeStatus(std::span<const bool> flags);
    /// That one is ready to open, and no other.
    void PaintLocksOnPowerUps(int index);
    void SetLockedPowerUpsLabels(const std::vector<int>& levels);
    void SetCooldownData(const std::vector<TimeSpan>& cooldowns);
    /// Ignores an index without a button.
    void LockPowerUp(int index);
    void SetPowerUpFrame(bool visible, float height);

    /// On the first so many buttons.
    void StartBlinkEffectOnButtons(int count);
    void StopTweensOnButtons();
    Tween AnimateIn();
    Tween AnimateOut();

    PowerUpsElixirCounter& ElixirCounter() const { return *_elixirCounter; }
    void SetEnergyCounterEnabled(bool enabled);
    void SetPlusButtonSprite(bool active);

    Tween AnimatePowerUpUnlock(int index, PowerUp& powerUp);
    Tween ShowPowerUnlockedLabel();
    void HidePowerUnlockedLabel();
    void AnimateHidePowerUnlockedLabel();
    /// As if that button had been tapped.
    void ShowPowerUpDescription(int index) { PowerUpButtonClickedAction.Invoke(index); }

    Event<int> PowerUpButtonClickedAction;
    Event<> PlusButtonClickedAction;

private:
    Node& GetPowerUnlockedLabel() const;

    std::vector<Ref<PowerUpButton>> _powerUpButtons;
    Ref<PowerUpsElixirCounter> _elixirCounter;
    Ref<Button> _plusButton;
    Ref<Node> _firstPowerUnlockedLabel;
    Ref<Node> _nextPowerUnlockedLabel;

    const PowerUpInstaller::Settings* _settings = nullptr;
    bool _isUnlockingFirstPowerUp = false;
};

}  // namespace pawlora
