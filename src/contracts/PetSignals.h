#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace pawlora {

enum class AnimationType { Action0, Action1, Action2, Happy, Idle, Sad, Pleased, Nervous, LevelUP, LevelUpEnd };

/// Every view of that pet reacts.
struct PlayPetAnimationSignal {
    pawlora::AnimationType AnimationType{};
    int PetId = 0;
    bool Interrupt = true;
};

/// That pet's cards, level or name have changed.
struct UpdateViewsByPetIdSignal {
    int PetId = 0;
};

/// The player owns a new pet.
struct RebuildCollectionViewSignal {};

struct ZoomInAnimalSignal {
    engine::Vec2 TargetBackroundPos{0};
    engine::Vec2 TargetBackgroundScale{1};
    std::function<void()> OnComplete{};
};

struct ZoomOutAnimalSignal {
    std::function<void()> OnComplete{};
};

}  // namespace pawlora
