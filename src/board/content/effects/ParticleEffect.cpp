/*
 * Starts the particle systems of a node and reports completion when these and its clip players are
 * all idle. The line variant first adds rotated copies of a template below the node. SetSides
 * should therefore run before the launch, whose single PlayAll covers what is there by then.
 */
#include "board/content/effects/ParticleEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"

namespace pawlora {

static const RegisterComponent<ParticleEffect> registerParticleEffect{"ParticleEffect"};
static const RegisterComponent<LineExplosionEffect> registerLineExplosionEffect{"LineExplosionEffect"};

void ParticleEffect::Launch() {
    PlaySound("Destroying");
    Particles::PlayAll(GetNode());
}

bool ParticleEffect::IsComplete() const {
    const auto isPlaying = [](const Ref<ClipPlayer>& player) { return player->IsPlaying(); };
    return !Particles::IsAnyPlaying(GetNode()) &&
           std::ranges::none_of(GetNode().GetAllInChildren<ClipPlayer>(), isPlaying);
}

void LineExplosionEffect::Describe(Fields& fields) {
    ParticleEffect::Describe(fields);
    fields("effector", _effector);
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides) {
    if (!_effector) return;
    // Four sides give two effectors, and two give one; the test for 0 keeps a lone side, whose
    // half rounds down to none. The order matters: the opposite of each side in the first half has
    // to be in the second.
    for (size_t i = 0; i < sides.size() && (i == 0 || i < sides.size() / 2); ++i)
        _effector.Instantiate(GetNode()).SetRotation(ToAngle(sides[i]));
}

}  // namespace pawlora
