#pragma once

#include <vector>

#include "board/content/effects/IEffect.h"

namespace pawlora {

/// Plays the sound "Destroying" and all particle systems below it, and lasts until they and its clips are over.
class ParticleEffect : public IEffect {
public:
    bool IsComplete() const override;
    std::vector<std::string> GetSoundNames() const override { return {"Destroying"}; }

protected:
    void Launch() override;
};

/// The beams of a line explosion.
class LineExplosionEffect : public ParticleEffect {
public:
    void Describe(Fields& fields) override;

    /// One effector draws a whole line through the centre, so only the first half of the sides get one.
    void SetSides(const std::vector<Side>& sides);

private:
    TemplateRef _effector;
};

}  // namespace pawlora
