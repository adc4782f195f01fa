/*
 * Defines a power-up whose use results only in a signal, which carries the button's node and the
 * configured number of moves to the screen.
 */
#include "pets/rules/powerups/MotivationalRoarPowerUp.h"

#include "contracts/PowerUpSignals.h"
#include "pets/rules/powerups/TargetsProviders.h"

namespace pawlora {

static const RegisterComponent<MotivationalRoarPowerUp> registerRoar{"MotivationalRoarPowerUp"};

MotivationalRoarPowerUp::MotivationalRoarPowerUp() : PowerUp(std::make_unique<AllActiveTargetsProvider>()) {}

void MotivationalRoarPowerUp::Describe(Fields& fields) {
    PowerUp::Describe(fields);
    fields("moves", AmountOfMovesToDisplay);
}

std::optional<PowerUpSignals::DisplayMotivationalRoarPowerUpSignal> MotivationalRoarPowerUp::GetSignalToFireAfterUse()
    const {
    // The button is read at this call, so PowerUpButtonTransform has to be set by then.
    return PowerUpSignals::DisplayMotivationalRoarPowerUpSignal{PowerUpButtonTransform, AmountOfMovesToDisplay};
}

}  // namespace pawlora
