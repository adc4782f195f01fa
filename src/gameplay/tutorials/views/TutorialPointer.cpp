/*
 * Plays one of three repeating hand gestures. Each starts in BeginGesture, which stops the
 * previous one, records the hint, places and turns the hand, and returns a looping timeline for
 * the gesture's own steps. The hinge carries the press, while the node itself carries position and
 * mirroring.
 */
#include "gameplay/tutorials/views/TutorialPointer.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<TutorialPointer> registerTutorialPointer{"TutorialPointer"};

constexpr float PressDegrees = 6;

void TutorialPointer::Describe(Fields& fields) {
    fields("hinge", _hinge);
    fields("image", _image);
}

void TutorialPointer::AnimateSingleTap(const Node& target) {
    BeginGesture(Motion::SingleTap, target, target)
        .Append(RotateTo(_hinge, PressDegrees, 0.4f))
        .AppendInterval(0.4f)
        .Append(RotateTo(_hinge, 0, 0.4f))
        .AppendInterval(1);
}

void TutorialPointer::AnimateDoubleTap(const Node& target) {
    // Four yoyo loops of 0.2 s make two presses in 0.8 s and end at the starting angle and scale.
    BeginGesture(Motion::DoubleTap, target, target)
        .Append(RotateTo(_hinge, PressDegrees, 0.2f).Loops(4, LoopType::Yoyo))
        .Join(ScaleTo(_hinge, 0.8f, 0.2f).Loops(4, LoopType::Yoyo))
        .AppendInterval(1);
}

void TutorialPointer::AnimateSwipe(const Node& begin, const Node& end) {
    // BeginGesture fills the hint that the moves below read. The last move returns the hand to
    // Begin for the next repeat.
    const Sequence gesture = BeginGesture(Motion::Swipe, begin, end);
    gesture.Append(RotateTo(_hinge, PressDegrees, 0.4f))
        .Append(MoveTo(*this, _hint.End, 1))
        .Append(RotateTo(_hinge, 0, 0.4f))
        .AppendInterval(0.7f)
        .Append(MoveTo(*this, _hint.Begin, 0.5f));
}

void TutorialPointer::StopCurrentAnimation() {
    // A killed tween can leave the hand half pressed, so the rest pose is set explicitly.
    _currentAnimation.Kill();
    _hinge->SetRotation(0);
    _hinge->SetScale(1);
    GetNode().SetScale(1);
}

Sequence TutorialPointer::BeginGesture(Motion kind, const Node& begin, const Node& end) {
    StopCurrentAnimation();
    _hint = {kind, begin.WorldRect().Center(), end.WorldRect().Center()};
    GetNode().SetPosition(_hint.Begin);
    SetPointerDirection();

    _currentAnimation = Sequence(*this);
    _currentAnimation.Loops(-1);
    return _currentAnimation.AppendInterval(0.4f);
}

/// Near the right edge the hand comes from the left.
void TutorialPointer::SetPointerDirection() {
    // Relies on the node being in place with its scale reset to 1, since mirroring shifts the
    // corner. If the root ends at x = 1080, a corner at 1100 flips the hand.
    const bool fits = World::Current().Root().WorldRect().Contains(_image->WorldRect().Max);
    GetNode().SetScale({fits ? 1 : -1, 1});
}

}  // namespace pawlora
