#pragma once

#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

/// Two chips anywhere on the board fly to each other's slot.
class JellySwitcheroo : public PowerUp {
public:
    JellySwitcheroo();
    void Perform(const TargetSlots& targetSlots) override;

protected:
    using PowerUp::PowerUp;
};

class SwapTwoBoostersPowerUp final : public JellySwitcheroo {
public:
    SwapTwoBoostersPowerUp();
};

/// Where it is aimed does not matter.
class ReshufflePowerUp final : public PowerUp {
public:
    ReshufflePowerUp();
    void Perform(const TargetSlots& targetSlots) override;
};

}  // namespace pawlora
