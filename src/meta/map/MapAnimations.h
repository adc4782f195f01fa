#pragma once

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// The haze over the islands that the player cannot reach yet.
class MapAnimations final : public Object {
public:
    explicit MapAnimations(Ref<Node> greyedOutMask) : _greyedOutMask(std::move(greyedOutMask)) {}

    /// Its lower edge, from the foot of the map. Below the foot there is no haze.
    void PlaceGreyedOutMask(float y);
    Tween AnimateMovingGreyedOutMaskBy(float distance, float duration);

private:
    Ref<Node> _greyedOutMask;
};

}  // namespace pawlora
