#pragma once

#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

class AntiGravitation;
class AntigravitationEffect;
struct ActivateAntiGravitationEffectSignal;

/// On a board where chips do not simply fall down, shows their ways every ten seconds or so.
class AntiGravitationEffectManager : public Object, public IInitializable {
public:
    explicit AntiGravitationEffectManager(SignalBus& signals) : _signals(signals) {}
    void Initialize() override;

    void Activate(const ActivateAntiGravitationEffectSignal& signal);
    void Init();
    void Stop();

private:
    void StartAntiGravitationAnimation(AntiGravitation& extension);

    SignalBus& _signals;
    RoutineHandle _repetition;
    std::vector<Ref<AntigravitationEffect>> _effects;
};

}  // namespace pawlora
