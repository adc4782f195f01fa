#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// The everyday tweens. Those of a node belong to the node, whichever of its components named it:
/// `KillTweens(component.GetNode())` stops them.
namespace engine {

/// A node, given as itself, as one of its components or as a reference to either.
struct AnyNode {
    AnyNode(Node& node) : Target(node) {}
    AnyNode(const Component& component) : Target(component.GetNode()) {}
    template <class T>
    AnyNode(const Ref<T>& reference) : AnyNode(*reference) {}

    Node& Target;
};

/// In the world.
Tween MoveTo(AnyNode node, Vec2 position, float seconds);
Tween MoveYTo(AnyNode node, float y, float seconds);
Tween LocalMoveTo(AnyNode node, Vec2 position, float seconds);
Tween LocalMoveXTo(AnyNode node, float x, float seconds);
Tween LocalMoveYTo(AnyNode node, float y, float seconds);
Tween AnchoredMoveXTo(AnyNode node, float x, float seconds);
Tween AnchoredMoveYTo(AnyNode node, float y, float seconds);
Tween ScaleTo(AnyNode node, float scale, float seconds);
Tween ScaleTo(AnyNode node, Vec2 scale, float seconds);
Tween ScaleXTo(AnyNode node, float x, float seconds);
Tween ScaleYTo(AnyNode node, float y, float seconds);
/// Turns through the plain difference, so that 360 is a whole turn.
Tween RotateTo(AnyNode node, float degrees, float seconds);
/// The node's alpha, and so all below it.
Tween FadeTo(AnyNode node, float alpha, float seconds);

/// Out by that much and back, swinging `vibrato` times a second; `elasticity` is how far it swings to the other side.
Tween PunchPosition(AnyNode node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(AnyNode node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Jolts to and fro, each jolt up to `randomness` degrees off the straight way back.
struct Shake {
    int Vibrato = 10;
    float Randomness = 90;
    bool FadeOut = true;
};
Tween ShakePosition(AnyNode node, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(AnyNode node, float degrees, float seconds, Shake shake = {});

/// To a place in the world, in arcs of that height.
Tween JumpTo(AnyNode node, Vec2 position, float height, int jumps, float seconds);
/// From where it stands through these places in the world, along a smooth curve at an even pace.
Tween FollowPath(AnyNode node, std::vector<Vec2> waypoints, float seconds);

/// For an image, a label or anything else with a colour. These belong to that component.
template <class Colored>
Tween ColorTo(Colored& target, Color color, float seconds) {
    return TweenProperty(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, color, seconds);
}

template <class Colored>
Tween ColorAlphaTo(Colored& target, float alpha, float seconds) {
    return TweenProperty(
        target, [&target] { return target.GetColor().a; },
        [&target](float a) { target.SetColor(target.GetColor().WithAlpha(a)); }, alpha, seconds);
}

template <class Filled>
Tween FillTo(Filled& image, float amount, float seconds) {
    return TweenProperty(
        image, [&image] { return image.Fill(); }, [&image](float a) { image.SetFill(a); }, amount, seconds);
}

}  // namespace engine
