#pragma once

#include "board/ControlAssistant.h"
#include "gameplay/powerups/PowerUpsController.h"
#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

class SendPowerUpAnalyticsCommand;

/// The panel under the board. Selecting a power-up dims all that it cannot be aimed at, and turns presses on the board
/// into aims; the last aim that it needs uses it.
class GameplayPowerUpsController final : public PowerUpsController {
public:
    GameplayPowerUpsController(const Panel& panel, SendPowerUpAnalyticsCommand& analytics);

    void Reset() override;
    void Dispose() override;
    void ShowElixirCounter();
    void HideElixirCounter();
    /// Does nothing while a use runs, which ends by cancelling anyway.
    void HandleCancelling() override;

private:
    void HandleSetup() override;
    void SetPresenterProperties() override;
    void HandleSelectingADifferentPowerUp(int index) override;
    void HandleSelectingTheSamePowerUp() override;

    void SetEnergyCounterDisplayAbility();
    void SetHintsAllowed(bool allowed);
    void EnableClickOnBoardDelegates();
    void DisableClickOnBoardDelegates();
    void FadeInTargets();

    void OnClickBoardSlot(Slot* slot);
    /// Adds the slot to the aims, or takes it back, if the power-up may be aimed at it.
    void PrepareSlotsForPowerUp(Slot* slot);
    bool CanAimAt(const Slot* slot) const;
    /// Once the power-up has all the aims it needs.
    void UseSelectedPowerUpOnSlot();
    void CleanBoardAfterUsePowerUps();
    Routine UsePowerUp(PowerUp& powerUp, int index);
    void FireSignalAfterPowerUpUsage(const PowerUp& powerUp);

    void OnPlusButtonClicked();
    void OpenBuyEnergyWindow(int energyNeeded);
    void BackToPowerUpOverlay();

    SendPowerUpAnalyticsCommand& _analytics;
    ControlAssistantEvents _controlAssistantEvents;
    TargetSlots _possibleTargets;
    TargetSlots _selectedSlots;
    std::vector<Subscription> _signalSubscriptions;
    bool _isUsing = false;
};

}  // namespace pawlora
