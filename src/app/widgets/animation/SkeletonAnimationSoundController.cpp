/*
 * Plays the listed sounds when a skeleton starts an animation, matching the entries by the
 * animation's name.
 */
#include "app/widgets/animation/SkeletonAnimationSoundController.h"

#include "app/audio/AudioAssistant.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

static const RegisterComponent<SkeletonAnimationSoundController> registerController{"SkeletonAnimationSoundController"};

void SkeletonAnimationSounds::AnimationSound::Describe(Fields& fields) {
    fields("animation", Animation);
    fields("names", Sounds);
}

void SkeletonAnimationSounds::Describe(Fields& fields) {
    fields("sound", AnimationSoundsList);
}

void SkeletonAnimationSoundController::Setup(Skeleton& skeleton, SkeletonAnimationSounds sounds) {
    // Ends the subscription of an earlier Setup. Without it a second call would leave the old
    // handler listening, and its sounds would play as well.
    _listening.End();
    // The list is moved into the handler, which therefore does not depend on the caller's data
    // after Setup returns.
    skeleton.Started.Subscribe(
        _listening, [list = std::move(sounds.AnimationSoundsList)](const Skeleton::Entry& entry) {
            // The first entry with the animation's name wins, and a later duplicate is ignored. An
            // animation without an entry starts silently.
            const auto found =
                std::ranges::find(list, entry.Animation, &SkeletonAnimationSounds::AnimationSound::Animation);
            // The sounds of an entry are all triggered at the start of the animation, in the order
            // of the list.
            if (found != list.end()) std::ranges::for_each(found->Sounds, &AudioAssistant::Shot);
        });
}

}  // namespace pawlora
