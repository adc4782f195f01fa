#pragma once

#include "gameplay/powerups/PowerUpsController.h"

// Away from the board a power-up is never used: a tap on its button only has it described in the speech bubble.
namespace pawlora {

class ClickEventHandler;

/// A second tap on the button, or one anywhere else, puts the description away.
class DismissiblePowerUpsController : public PowerUpsController {
public:
    void SetClickEventHandler(ClickEventHandler& handler);
    void HandleCancelling() override;
    void Dispose() override;

protected:
    using PowerUpsController::PowerUpsController;

private:
    void HandleSelectingADifferentPowerUp(int index) override;
    void HandleSelectingTheSamePowerUp() override;
    void OnClickedAnywhere();

    /// A tap on a button is reported as a tap anywhere too.
    bool _hasClickedButton = false;
};

/// Before a level: counts down to each power-up's next free use.
class PreGameplayPowerUpsController final : public DismissiblePowerUpsController {
public:
    explicit PreGameplayPowerUpsController(const Panel& panel);

    void Reset() override;
    void Tick() override;

private:
    void HandleSetup() override;
};

/// In the album: shows the cooldowns, and what the next level takes off them.
class PetCollectionPowerUpsController final : public DismissiblePowerUpsController {
public:
    explicit PetCollectionPowerUpsController(const Panel& panel);

    void Reset() override;
    /// Ask for it before the pet's level is raised.
    Tween ShowStageUpAnimation();

private:
    void HandleSetup() override;
};

/// Where a pet gains a power-up: the description stays until the panel goes.
class EvolutionPowerUpsController final : public PowerUpsController {
public:
    explicit EvolutionPowerUpsController(const Panel& panel);

    void HandleCancelling() override {}
    void Dispose() override;

private:
    void HandleSetup() override;
    void HandleSelectingADifferentPowerUp(int index) override;
    void HandleSelectingTheSamePowerUp() override {}
};

}  // namespace pawlora
