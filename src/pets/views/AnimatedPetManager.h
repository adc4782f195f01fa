#pragma once

#include "contracts/PetSignals.h"
#include "engine/ui/Button.h"
#include "pets/views/PetSkeleton.h"

namespace pawlora {

class GameConfigModel;
class PetAnimationController;

struct PetView {
    Ref<Button> PetInteractionButton;
};

/// A living pet, with its feet at the origin. It stands on the root of a template with a `PetInstaller`.
class AnimatedPetManager : public Component {
public:
    struct Collaborators {
        ShownPet& Pet;
        PetCollectionUtility& PetCollection;
        SignalBus& Signals;
        PetSkeletonFactory& SkeletonFactory;
        PetAnimationController& AnimationController;
        PetView& View;
        GameConfigModel& Config;
    };

    /// A class with a `Construct` of its own calls this one first.
    void Construct(Collaborators& collaborators);

    /// In place of the one on show. A negative id changes nothing.
    void SpawnAnimatedPet(int petId);
    void PlayAnimation(AnimationType type);
    void PlayEvolveAnimation(int stage, std::function<void()> onCompleted);
    /// To the stage of that pet, which must be owned.
    void UpdatePetSkin(int petId);

    int CurrentPetId() const { return _currentPetId; }
    Ref<BasePetSkeleton> CurrentPet() const { return _currentPet; }
    Button& PetTouchButton() const { return *_with->View.PetInteractionButton; }

protected:
    virtual void GiveVoice(Skeleton& skeleton, int petId);

    const Collaborators* _with = nullptr;

private:
    int _currentPetId = -1;
    Ref<BasePetSkeleton> _currentPet;
};

/// The pet in the lobby, which keeps quiet.
class UIPetManager final : public AnimatedPetManager {
public:
    static inline const TemplateRef Template{"Pets/LobbyPet"};

    static Ref<UIPetManager> Create(Node& parent, int petId);

private:
    void GiveVoice(Skeleton&, int) override {}
};

}  // namespace pawlora
