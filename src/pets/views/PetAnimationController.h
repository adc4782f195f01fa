#pragma once

#include "contracts/Engine.h"
#include "contracts/PetSignals.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

/// Turns requests into what one pet's skeleton plays: short actions, emotions that go on until something else is asked,
/// and the evolution, which changes the skin half-way.
class PetAnimationController : public Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* PLEASED = "pleased";
    static constexpr const char* LEVEL_UP_START = "lvlup_start";
    static constexpr const char* LEVEL_UP_END = "lvlup_end";
    static constexpr const char* PARTICLE_EVOLUTION_START = "evolution_start";
    static constexpr const char* PARTICLE_EVOLUTION_END = "evolution_end";

    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void SetPetAnimationData(Skeleton& skeleton, int petId);
    /// Ignores another pet's request, the present state, and an action during an action.
    void TrySettingAnimation(AnimationType type, int petId);
    void PlayEvolveAnimation(std::string skinName, std::function<void()> onCompleted);
    void ChangePetSkin(std::string_view skinName) { _petAnimation->SetSkin(skinName); }
    void OnLevelUpAnimationEnd();

private:
    void OnPlayPetAnimationSignal(const PlayPetAnimationSignal& signal);
    void SetAnimation(AnimationType type);
    void PlayFromRest(std::string_view animation);
    void OnAnimationComplete(const Skeleton::Entry& entry);
    void OnAnimationEvent(const ClipEvent& event);

    Ref<Skeleton> _petAnimation;
    Ref<Skeleton> _petEvolutionParticlesAnimation;
    Lifetime _skeletonHandlers;
    int _petId = -1;
    AnimationType _currentAnimation = AnimationType::Idle;
    AnimationType _lastCalledType = AnimationType::Happy;
    std::string _petSkin;
    std::function<void()> _afterEvolveAnimation;
};

}  // namespace pawlora
