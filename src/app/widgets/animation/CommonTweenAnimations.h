#pragma once

#include <limits>

#include <functional>

#include "contracts/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Image;
}

namespace pawlora {

namespace AnimationUtils {
enum class AnimationDirection { Forward, Backward };
}

/// The fixed animations that the screens share. The caller keeps the tween if it wants to stop it.
namespace CommonTweenAnimations {

enum class ScaleVariant { BoardToBoard, PowerUpsToBoard };

/// The endless little hop of a button whose stage-up is available.
Sequence AnimateStrechingPulse(AnyNode button);
void StopAnimatingStageUpAvailable(const Tween& pulse);

/// A power-up's icon swells and shrinks on its way to the board.
Sequence ScalePowerUpsUsageAnimation(AnyNode icon, float duration, ScaleVariant variant);

/// Flies a booster's icon from a power-up's button to a slot, where it vanishes and `land` puts the booster in.
Sequence CreateFlySequence(AnyNode slot, Image& icon, Sprite sprite, float duration, AnyNode button, float degrees,
                           ScaleVariant variant, std::function<void()> land);

/// Moves the rectangle's lower left corner, measured from its lower left anchor. The opposite corner stays.
Tween DOAnchorOffsetMin(AnyNode rectangle, Vec2 to, float duration);

/// A lock rattles and bursts open.
Sequence AnimateLockRelease(Image& lock, float duration);

Tween DeactivateOnComplete(const Tween& tween, Ref<Node> node);
Tween DestroyOnComplete(const Tween& tween, Ref<Node> node);

/// Rolls a resource counter up by `amount`, punching it all the way.
template <class Presenter>
Tween AnimateResourcePresenterPunchAnimation(Presenter& presenter, int amount) {
    return TweenValue(presenter, 1, amount, 0.5f,
                      [&presenter, before = presenter.ResourceAmount()](int gained) {
                          presenter.SetResourceAmount(static_cast<int>(
                              std::min<int64_t>(int64_t{before} + gained, std::numeric_limits<int>::max())));
                          presenter.PlayPunchAnimation(Vec2(0.15f, 0), Vec2(0.15f), 0.2f);
                      })
        .Ease(Ease::Linear);
}

/// A punch and a pause, `loopCount` times, or for ever with -1.
Sequence AnimatePulsing(AnyNode node, float interval, float pulseScale, int loopCount);

/// Rises by half its height from a place in the world, fades and is deactivated.
Sequence AnimateFloatingObject(AnyNode node, Vec2 origin, float duration);

/// Stops a tween and leaves its target as it found it.
void KillAndRewind(const Tween& tween);

}  // namespace CommonTweenAnimations

}  // namespace pawlora
