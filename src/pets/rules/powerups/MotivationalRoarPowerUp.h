#pragma once

#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

/// Leaves the board alone. Its moves are added by the screen, when their label reaches the counter.
class MotivationalRoarPowerUp final : public PowerUp {
public:
    MotivationalRoarPowerUp();
    void Describe(Fields& fields) override;
    void Perform(const TargetSlots&) override {}
    std::optional<PowerUpSignals::DisplayMotivationalRoarPowerUpSignal> GetSignalToFireAfterUse() const override;

    int AmountOfMovesToDisplay = 0;
};

}  // namespace pawlora
