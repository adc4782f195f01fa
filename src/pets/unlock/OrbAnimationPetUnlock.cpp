/*
 * Starts the orb's looping clip and grows the orb to full size over the given time.
 */
#include "pets/unlock/OrbAnimationPetUnlock.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<OrbAnimationPetUnlock> registerOrbAnimationPetUnlock{"OrbAnimationPetUnlock"};

void OrbAnimationPetUnlock::StartAnimationLoop(float scaleDuration) {
    _sphereAnimation->Play(SPHERE_START, true);
    // Grows from the present scale, so SetScaleZero comes first.
    ScaleTo(*this, 1, scaleDuration);
}

}  // namespace pawlora
