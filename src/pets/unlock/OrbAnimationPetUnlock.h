/*
 * Plays an orb's two clips and sets its scale. The order is SetScaleZero, StartAnimationLoop, then
 * PlayExplosionAnimation, whose clip takes over from the loop.
 */
#pragma once

#include "contracts/Engine.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

/// The orb that a new pet bursts out of.
class OrbAnimationPetUnlock : public Component {
public:
    static constexpr const char* SPHERE_START = "fx_pet_in";
    static constexpr const char* SPHERE_END = "fx_pet_explosion";

    void Describe(Fields& fields) override { fields("sphere", _sphereAnimation); }

    void SetScaleZero() { GetNode().SetScale(0); }
    void StartAnimationLoop(float scaleDuration);
    void PlayExplosionAnimation() { _sphereAnimation->Play(SPHERE_END); }

private:
    // Bound through Describe; both clips need it set.
    Ref<Skeleton> _sphereAnimation;
};

}  // namespace pawlora
