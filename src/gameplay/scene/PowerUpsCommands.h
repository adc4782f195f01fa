#pragma once

#include "contracts/GameplaySignals.h"
#include "gameplay/scene/GameplayPanelsController.h"

namespace pawlora {

/// Gives the power-ups back once the player has bought more moves.
class ActivatePowerUpsCommand : public Object {
public:
    ActivatePowerUpsCommand(GameplayPanelsController& panels, SignalBus& signals) : _panels(panels) {
        signals.Subscribe<ContinuePlayingSignal>(*this, &ActivatePowerUpsCommand::Execute);
    }

    void Execute() {
        if (const auto panel = _panels.PowerUpsPanel()) panel->Controller().EnablePowerUps();
    }

private:
    GameplayPanelsController& _panels;
};

/// Takes the power-ups away when the moves have run out or the goals are reached.
class DeactivatePowerUpsCommand : public Object {
public:
    DeactivatePowerUpsCommand(GameplayPanelsController& panels, SignalBus& signals) : _panels(panels) {
        signals.Subscribe<OutOfMovesSignal>(*this, &DeactivatePowerUpsCommand::Execute);
        signals.Subscribe<AftermatchSignal>(*this, &DeactivatePowerUpsCommand::Execute);
    }

    void Execute() {
        if (const auto panel = _panels.PowerUpsPanel()) {
            panel->Controller().DisablePowerUps();
            panel->Controller().HandleCancelling();
        }
    }

private:
    GameplayPanelsController& _panels;
};

}  // namespace pawlora
