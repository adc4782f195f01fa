#pragma once

#include <string>
#include <vector>

#include "app/audio/SoundCatalogue.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace pawlora {

/// The sounds that go with a skeleton's animations: `<sound animation="happy_event" names="Pets/fox_happy"/>`.
struct SkeletonAnimationSounds {
    struct AnimationSound {
        std::string Animation;
        std::vector<SoundName> Sounds;

        void Describe(Fields& fields);
    };

    std::vector<AnimationSound> AnimationSoundsList;

    void Describe(Fields& fields);
};

/// Plays those sounds whenever one of the animations starts.
class SkeletonAnimationSoundController : public Component {
public:
    /// Replaces any earlier set-up.
    void Setup(Skeleton& skeleton, SkeletonAnimationSounds sounds);

private:
    Lifetime _listening;
};

}  // namespace pawlora
