#include "contracts/Engine.h"
#include "engine/animation/Particles.h"

namespace pawlora {

namespace {

/// Takes what a power-up has shown on a slot away again once its last particle is gone.
class PowerUpEffect final : public Component {
public:
    void LateUpdate() override {
        if (!Particles::IsAnyPlaying(GetNode())) GetNode().Destroy();
    }
};

const RegisterComponent<PowerUpEffect> registerPowerUpEffect{"PowerUpEffect"};

}  // namespace

}  // namespace pawlora
