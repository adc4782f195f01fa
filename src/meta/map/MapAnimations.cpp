/*
 * Sets the haze at a height and slides it from there; a negative height switches it off.
 */
#include "meta/map/MapAnimations.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

void MapAnimations::PlaceGreyedOutMask(float y) {
    _greyedOutMask->SetActive(y >= 0);
    _greyedOutMask->SetAnchoredPosition({_greyedOutMask->AnchoredPosition().x, y});
    _greyedOutMask->SetAsLastSibling();
}

Tween MapAnimations::AnimateMovingGreyedOutMaskBy(float distance, float duration) {
    // With no haze, callers still get an empty sequence that they can join to others.
    if (!_greyedOutMask->IsActiveSelf()) return Sequence(*this);
    return AnchoredMoveYTo(_greyedOutMask, distance, duration).Relative();
}

}  // namespace pawlora
