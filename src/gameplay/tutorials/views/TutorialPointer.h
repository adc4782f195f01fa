#pragma once

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// The pointing hand, with its fingertip at the node's origin. A gesture repeats until the next one replaces it.
class TutorialPointer : public Component {
public:
    enum class Motion { SingleTap, DoubleTap, Swipe };

    /// What the hand is showing, in the world. A tap ends where it begins.
    struct Hint {
        Motion Kind = Motion::SingleTap;
        Vec2 Begin{0};
        Vec2 End{0};
    };

    void Describe(Fields& fields) override;

    void AnimateSingleTap(const Node& target);
    void AnimateDoubleTap(const Node& target);
    void AnimateSwipe(const Node& begin, const Node& end);
    void StopCurrentAnimation();

    const Hint& CurrentHint() const { return _hint; }

private:
    /// Places the hand and answers the gesture's timeline, so far only a first pause.
    Sequence BeginGesture(Motion kind, const Node& begin, const Node& end);
    void SetPointerDirection();

    Ref<Node> _hinge;
    Ref<Node> _image;
    Sequence _currentAnimation;
    Hint _hint;
};

}  // namespace pawlora
