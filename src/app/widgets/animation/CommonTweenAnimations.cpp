/*
 * Builds short animations from tween steps on the nodes that are passed in, and keeps no state
 * between calls. Append puts a step after the earlier ones, Join runs it beside the last one, and
 * Insert starts it at a fixed time. Helpers that switch a node off or destroy it do so in a
 * completion callback.
 */
#include "app/widgets/animation/CommonTweenAnimations.h"

#include "engine/render/Image.h"

namespace pawlora::CommonTweenAnimations {

Sequence AnimateStrechingPulse(AnyNode button) {
    constexpr float Overshoot = 10;
    constexpr float Hop = 10;
    // A round takes 0.3 + 0.2 + 3 = 3.5 seconds. The two relative moves, +10 and -10, cancel out,
    // so the button does not drift however often the loop repeats.
    const Sequence pulse(button.Target);
    pulse.Append(ScaleYTo(button, 1.1f, 0.3f).Ease(Ease::InOutBack, Overshoot))
        .Join(LocalMoveYTo(button, Hop, 0.3f).Relative())
        .Append(ScaleYTo(button, 1, 0.2f).Ease(Ease::OutBack, Overshoot))
        .Join(LocalMoveYTo(button, -Hop, 0.2f).Relative())
        .AppendInterval(3)
        .Loops(-1);
    return pulse;
}

void StopAnimatingStageUpAvailable(const Tween& pulse) {
    pulse.Kill(true);
}

Sequence ScalePowerUpsUsageAnimation(AnyNode icon, float duration, ScaleVariant variant) {
    const bool fromButton = variant == ScaleVariant::PowerUpsToBoard;
    // The two steps fill five sixths of the duration. With 0.6 seconds the icon swells for 0.2,
    // shrinks for 0.3 and keeps its last size for the remaining 0.1 of a flight that runs beside
    // it.
    return Sequence(icon.Target)
        .Append(ScaleTo(icon, fromButton ? 1.3f : 2.5f, duration / 3).Ease(Ease::Linear))
        .Append(ScaleTo(icon, fromButton ? 0.5f : 1.0f, duration / 2).Ease(Ease::Linear));
}

Sequence CreateFlySequence(AnyNode slot, Image& icon, Sprite sprite, float duration, AnyNode button, float degrees,
                           ScaleVariant variant, std::function<void()> land) {
    Node& flyer = icon.GetNode();
    icon.SetSprite(sprite);
    flyer.SetRotation(flyer.Rotation() + degrees);

    const Sequence flight(flyer);
    // The start is read when the flight begins, so a button that has moved since the call is still
    // met. The slot's position is read now, while the sequence is being built.
    flight.AppendCallback([&flyer, start = Ref(button.Target)] { flyer.SetPosition(start->Position()); })
        .Append(ScalePowerUpsUsageAnimation(flyer, duration, variant))
        .Join(MoveTo(flyer, slot.Target.Position(), duration))
        .OnComplete([&flyer] { flyer.SetScale(0); })
        .OnComplete(std::move(land));
    return flight;
}

Tween DOAnchorOffsetMin(AnyNode rectangle, Vec2 to, float duration) {
    Node& node = rectangle.Target;
    const auto corner = [&node] { return node.AnchoredPosition() - node.SizeDelta() * node.Pivot(); };
    // With position 50, size 100 and pivot 0.5 the corner is at 0 and the far edge at 100. Moving
    // the corner to 20 gives a shift of 20, size 80 and position 60, so the far edge stays at 60 +
    // 40 = 100. The shift has to be worked out before the size changes, since corner() depends on
    // the size.
    const auto moveCorner = [&node, corner](Vec2 place) {
        const Vec2 shift = place - corner();
        node.SetSizeDelta(node.SizeDelta() - shift);
        node.SetAnchoredPosition(node.AnchoredPosition() + shift * (1.0f - node.Pivot()));
    };
    return TweenProperty(node, corner, moveCorner, to, duration);
}

Sequence AnimateLockRelease(Image& lock, float duration) {
    // With a duration of 1 second a beat is 0.2. The lock rattles until 0.2, swells and turns
    // until 0.4, and fades from 0.5 to 0.7. The 0.3 in the fade's start is in seconds and does not
    // scale with the duration.
    const float beat = duration / 5;
    return Sequence(lock.GetNode())
        .Append(ShakeRotation(lock, 25, beat, {.Vibrato = 15, .Randomness = 90, .FadeOut = false}))
        .Append(ScaleTo(lock, 2.0f, beat).Ease(Ease::InBack))
        .Join(RotateTo(lock, 30, beat))
        .Insert(beat + 0.3f, ColorAlphaTo(lock, 0, beat));
}

Tween DeactivateOnComplete(const Tween& tween, Ref<Node> node) {
    // The node may be destroyed before the tween completes, so the reference is checked at that
    // moment.
    return tween.OnComplete([node] {
        if (node) node->SetActive(false);
    });
}

Tween DestroyOnComplete(const Tween& tween, Ref<Node> node) {
    return tween.OnComplete([node] {
        if (node) node->Destroy();
    });
}

Sequence AnimatePulsing(AnyNode node, float interval, float pulseScale, int loopCount) {
    const Sequence pulse(node.Target);
    // The interval is part of each round: with an interval of 2 seconds a round takes 2.3.
    pulse.Append(PunchScale(node, Vec2(pulseScale), 0.3f, 1, 0.1f).Ease(Ease::InOutBack))
        .AppendInterval(interval)
        .Loops(loopCount);
    return pulse;
}

Sequence AnimateFloatingObject(AnyNode node, Vec2 origin, float duration) {
    // Position and alpha are reset first, so a node that has faded out in an earlier run can be
    // used again.
    node.Target.SetPosition(origin);
    node.Target.SetAlpha(1);
    const Sequence rise(node.Target);
    // The fade covers the last quarter of the rise: over 2 seconds it runs from 1.5 to 2.
    rise.Append(MoveYTo(node, origin.y + node.Target.Size().y / 2, duration))
        .Insert(0.75f * duration, FadeTo(node, 0, 0.25f * duration));
    DeactivateOnComplete(rise, node.Target);
    return rise;
}

void KillAndRewind(const Tween& tween) {
    // The rewind has to come first, as a killed tween can no longer move its target back.
    tween.Rewind();
    tween.Kill();
}

}  // namespace pawlora::CommonTweenAnimations
