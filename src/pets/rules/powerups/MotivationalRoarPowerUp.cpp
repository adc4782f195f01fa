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

void MotivationalRoarPowerUp::FireSignalAfterUse(SignalBus& signals) const {
    signals.Fire(PowerUpSignals::DisplayMotivationalRoarPowerUpSignal{PowerUpButtonTransform, AmountOfMovesToDisplay});
}

}  // namespace pawlora
