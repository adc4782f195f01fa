#pragma once

#include "contracts/PetSignals.h"
#include "pets/views/AnimatedPetManager.h"

namespace pawlora {

/// The pet above the board, which feels with the player: nervous when the moves run low, sad when they are gone and
/// happy when the goals are reached.
class GameplayAnimatedPetManager : public AnimatedPetManager {
public:
    void Start() override;

private:
    void PerformPetActionBasedOnMovesAmount();
    void CheckIfCooldown();
    /// The moves left are no more than one purchase would add.
    bool AreMovesLow() const;
    void Perform(AnimationType animation);
};

}  // namespace pawlora
