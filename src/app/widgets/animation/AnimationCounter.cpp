/*
 * Slides the node between two anchored heights. Both directions go through SlideTo, which first
 * cancels what an earlier call left pending. The node is activated before it slides in and
 * deactivated once it has slid out.
 */
#include "app/widgets/animation/AnimationCounter.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<AnimationCounter> registerAnimationCounter{"AnimationCounter"};

namespace {

constexpr float ANIMATION_DURATION = 0.5f;
constexpr float AutoHideDelay = 3.5f;

}  // namespace

void AnimationCounter::Describe(Fields& fields) {
    fields("targetInY", _targetInY);
    fields("targetOutY", _targetOutY);
}

Tween AnimationCounter::AnimateIn() {
    _isAnimatingIn = true;
    GetNode().SetActive(true);
    return SlideTo(_targetInY, Ease::OutBack);
}

void AnimationCounter::AnimateInWithAutoHide() {
    AnimateIn();
    // Set after AnimateIn, because SlideTo stops whatever this handle holds.
    _delayedAutoHide = After(AutoHideDelay, [this] { AnimateOut(); });
}

Tween AnimationCounter::AnimateOut() {
    _isAnimatingIn = false;
    return SlideTo(_targetOutY, Ease::InBack).OnComplete([self = Ref(this)] { self->Hide(); });
}

Tween AnimationCounter::SlideTo(float y, Ease ease) {
    // Without this, a badge shown again 3 seconds into the 3.5 second delay would be sent away
    // half a second later by the old timer.
    _delayedAutoHide.Stop();
    KillTweens(GetNode());
    return AnchoredMoveYTo(*this, y, ANIMATION_DURATION).Ease(ease);
}

}  // namespace pawlora
