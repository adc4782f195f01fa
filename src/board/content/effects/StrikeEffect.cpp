/*
 * Runs a strike as one routine: take the gravity lock, fly, act on the target, release the lock,
 * then wait for trail and clip to fade. Subclasses supply just the flight, and the target must be
 * set before the launch. The missile's flight is a set of overlapping tweens in one sequence,
 * which the routine waits for.
 */
#include "board/content/effects/StrikeEffect.h"

#include "board/content/drawing/Bezier.h"
#include "board/field/ISlotContent.h"
#include "engine/animation/Trail.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<HomingMissileFlightEffect> registerHomingMissileFlightEffect{
    "HomingMissileFlightEffect"};

void StrikeEffect::Describe(Fields& fields) {
    IEffect::Describe(fields);
    fields("gravityLocker", _gravityLocker);
}

Routine StrikeEffect::Strike() {
    if (_gravityLocker) ISlotContent::gravityLockers().Add(*this);
    PlaySound("OnAwake");
    PlayClip("OnAwake");
    LeaveBehind("OnAwake");

    co_yield MoveTowardsTarget();

    // Set before the listeners run, so that they already see HasArrived as true.
    _hasArrived = true;
    LeaveBehind("OnDeath");
    PlaySound("OnDeath");
    PlayClip("OnDeath");
    onReach.Invoke();
    // Looked at after onReach, so a listener can still supply the routine. It is moved out and
    // runs once.
    if (onReachRoutine) co_yield std::move(*onReachRoutine);
    // Released after the actions are done, since contents that fell earlier could leave the place
    // being struck. What follows is for the eye and does not hold up the board.
    ISlotContent::gravityLockers().Remove(*this);

    co_yield WaitForTrailToFinish();
    while (IsPlayingClip()) co_yield NextFrame;
    _isComplete = true;
}

void StrikeEffect::LeaveBehind(std::string_view childName) {
    const Ref<Node> child = GetNode().Find(childName);
    if (!child) return;
    // Moved out of the effect's node, so the child is not killed along with it. Its world position
    // is read before the parent changes.
    PlaceOnBoard(*child, child->Position());
    child->SetActive(true);
}

Routine StrikeEffect::WaitForTrailToFinish() {
    if (const Ref<Trail> trail = GetNode().GetInChildren<Trail>()) co_yield Seconds(trail->Duration());
}

void HomingMissileFlightEffect::Describe(Fields& fields) {
    StrikeEffect::Describe(fields);
    fields("flightDuration", _flightDuration);
    fields("trail", _trail);
}

/// Swings out to one side on the way up.
static std::vector<Vec2> GetRandomCurvedPath(Vec2 start, Vec2 apex) {
    const float unit = WorldBoardUnit();
    const float side = Random::Cosmetic().Value() > 0.5f ? unit : -unit;
    // With unit and side 1, a start at (0, 0) and an apex at (0, 8), this is (0.75, 4) and the
    // bulge (1.25, 4.5).
    const Vec2 halfway = start + Vec2(0.75f * side, (apex.y - start.y) / 2);
    const Vec2 bulge = halfway + Vec2(side, unit) / 2.0f;

    std::vector<Vec2> path;
    Bezier{start, start, bulge, halfway}.AppendTo(path);
    Bezier{halfway, bulge, apex + Vec2(side / 2, 0), apex}.AppendTo(path);
    return path;
}

Routine HomingMissileFlightEffect::MoveTowardsTarget() {
    Node& missile = GetNode();
    const Vec2 start = missile.Position();
    // Read once, so a target that moves later is not followed.
    const Vec2 target = _target->Position();
    // Straight above the start, three units over the higher of the two ends: from y 0 to a target
    // at y 5, with a unit of 1, the apex is at 8.
    const Vec2 apex{start.x, std::max(start.y, target.y) + 3 * WorldBoardUnit()};
    // The picture points up at rotation 0, hence the 90 degrees. The 720 added below makes two
    // more turns and leaves the final direction the same.
    const float noseOnTarget = AngleOf(target - apex) - 90;
    const float time = _flightDuration;

    // With a duration of 1, the turn ends at 0.4, the climb at 0.5 and the dive at 0.65. The dive
    // starts at 0.35, before the climb is over, so its times cannot be changed on their own.
    const Sequence flight(*this);
    flight.Insert(0, FollowPath(missile, GetRandomCurvedPath(start, apex), 0.5f * time).Ease(Ease::OutQuart))
        .Insert(0, ScaleTo(missile, 2, 0.5f * time).Ease(Ease::OutBack))
        .Insert(0, RotateTo(missile, noseOnTarget + 720, 0.4f * time).Ease(Ease::Linear))
        .Insert(0.35f * time, MoveTo(missile, target, 0.3f * time).Ease(Ease::InQuad))
        .Insert(0.35f * time, ScaleTo(missile, 0.8f, 0.25f * time).Ease(Ease::OutCirc));
    if (_trail) flight.InsertCallback(0.5f * time, [this] { _trail->SetEnabled(true); });
    co_yield flight;
}

}  // namespace pawlora
