/*
 * Holds the two heights that a badge slides between, its current direction and its pending
 * auto-hide.
 */
#pragma once

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// A badge that slides into view and out again.
class AnimationCounter : public Component {
public:
    void Describe(Fields& fields) override;

    Tween AnimateIn();
    void AnimateInWithAutoHide();
    Tween AnimateOut();
    void Hide() { GetNode().SetActive(false); }

    bool IsAnimatingIn() const { return _isAnimatingIn; }

private:
    Tween SlideTo(float y, Ease ease);

    // Both heights are anchored positions and serve as defaults that the described fields can
    // replace.
    float _targetInY = 50;
    float _targetOutY = -70;
    // Stays true after the slide in has finished, until AnimateOut is called.
    bool _isAnimatingIn = false;
    RoutineHandle _delayedAutoHide;
};

}  // namespace pawlora
