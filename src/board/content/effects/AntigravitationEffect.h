#pragma once

#include <vector>

#include "board/content/effects/IEffect.h"
#include "board/extensions/AntiGravitation.h"

namespace pawlora {

/// A wave that runs along one falling path, and nudges the contents that it passes.
class AntigravitationEffect : public IEffect {
public:
    void Describe(Fields& fields) override;

    /// The path has two slots or more.
    void SetPath(EffectPath path);
    bool IsComplete() const override { return _isCompleted; }
    std::vector<std::string> GetAnimationNames() const override { return {"OnDeath"}; }

protected:
    void Launch() override;

private:
    void Enter(size_t index);

    EffectPath _path;
    /// Board units a second.
    float _waveSpeed = 5;
    bool _isCompleted = false;
};

}  // namespace pawlora
