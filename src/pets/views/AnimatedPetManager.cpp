/*
 * Keeps one pet skeleton on show and forwards animation and skin requests to the animation
 * controller. Construct stores the collaborators and spawns the first pet; a later spawn destroys
 * the previous skeleton, hands the new one to the controller and gives it its sounds.
 */
#include "pets/views/AnimatedPetManager.h"

#include "app/widgets/animation/SkeletonAnimationSoundController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetAnimationController.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

namespace {

// Stages count from 0 and skins from 1: stage 2 gives SKIN followed by "3".
std::string SkinOfStage(int stage) {
    return PetCollectionUtility::SKIN + std::to_string(stage + 1);
}

}  // namespace

static const RegisterComponent<AnimatedPetManager> registerAnimatedPetManager{"AnimatedPetManager"};
static const RegisterComponent<UIPetManager> registerUIPetManager{"UIPetManager"};

void AnimatedPetManager::Construct(Collaborators& collaborators) {
    // Only the address is kept, so the collaborators must live as long as this component uses
    // them.
    _with = &collaborators;
    SpawnAnimatedPet(collaborators.Pet.Id);
}

void AnimatedPetManager::SpawnAnimatedPet(int petId) {
    if (petId < 0) return;
    if (_currentPet) _currentPet->GetNode().Destroy();
    // Recorded even when the pet cannot be shown; a controller still set to another pet then
    // ignores PlayAnimation, because the ids differ.
    _currentPetId = petId;
    if (!_with->PetCollection.CanBeShown(petId)) return;

    _currentPet = _with->SkeletonFactory.Create(GetNode(), petId);
    _currentPet->GetNode().SetAsFirstSibling();
    _with->AnimationController.SetPetAnimationData(_currentPet->GetSkeleton(), petId);
    // Virtual, and reached from Construct instead of a constructor, so the silent override in
    // UIPetManager takes effect.
    GiveVoice(_currentPet->GetSkeleton(), petId);
}

void AnimatedPetManager::PlayAnimation(AnimationType type) {
    _with->AnimationController.TrySettingAnimation(type, _currentPetId);
}

void AnimatedPetManager::PlayEvolveAnimation(int stage, std::function<void()> onCompleted) {
    _with->AnimationController.PlayEvolveAnimation(SkinOfStage(stage), std::move(onCompleted));
}

void AnimatedPetManager::UpdatePetSkin(int petId) {
    if (_currentPet)
        _with->AnimationController.ChangePetSkin(SkinOfStage(_with->PetCollection.GetPetCurrentEvolutionStage(petId)));
}

void AnimatedPetManager::GiveVoice(Skeleton& skeleton, int petId) {
    const PetDefinition& definition = *_with->PetCollection.GetPetDefinition(petId);
    skeleton.GetNode().Add<SkeletonAnimationSoundController>().Setup(skeleton, definition.petAnimationSounds);
}

Ref<UIPetManager> UIPetManager::Create(Node& parent, int petId) {
    return Template.Instantiate<UIPetManager>(parent, About(petId));
}

}  // namespace pawlora
