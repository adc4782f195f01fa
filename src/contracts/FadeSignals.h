#pragma once

#include <vector>

#include "contracts/UIGroup.h"
#include "engine/core/Ref.h"

namespace pawlora {

class UIGroupMember;

/// Fading out darkens, fading in restores.
enum class ImageFadeType { FadeIn, FadeOut };

struct FadeGroupSignal {
    UIGroup Group{};
    ImageFadeType Type{};
};

struct FadeMemberSignal {
    engine::Ref<UIGroupMember> Member{};
    ImageFadeType FadeType{};
    UIGroup Group{};  ///< Members below this one fade with it if they lie inside the mask.
};

struct FadeMembersSignal {
    std::vector<engine::Ref<UIGroupMember>> Members{};
    ImageFadeType FadeType{};
};

/// Between these two every request to fade is ignored. Locks are not counted.
struct LockFadingSignal {};
struct UnlockFadingSignal {};

}  // namespace pawlora
