/*
 * Makes a three-point path that bends to a random side, and sequences that fly a node along such a
 * path, with or without shrinking it on the way.
 */
#include "app/widgets/animation/CurveSequence.h"

#include "engine/core/Random.h"

namespace pawlora::CurveSequence {

std::vector<Vec2> PrepareCurveSequenceWaypoints(Vec2 start, Vec2 end, float lean, float minLean) {
    const float drawn = Random::Cosmetic().Range(-lean, lean);
    // Keeps the bend from being too flat. With lean 3 and minLean 1, a draw of 0.4 becomes 1, -0.4
    // becomes -1 and 2 stays 2. A draw of exactly 0 goes to the negative side.
    const float offset = drawn > 0 ? std::max(drawn, minLean) : std::min(drawn, -minLean);
    // The flight's direction turned by -90 degrees has length 1, so offset is the distance from
    // the middle in the units of the points. A negative offset bends the path to the other side.
    const Vec2 right = Rotated(Normalized(end - start), -90);
    return {start, Lerp(start, end, 0.5f) + right * offset, end};
}

Sequence GetCurveSequence(AnyNode node, std::vector<Vec2> waypoints, float duration, bool hideOnEnd) {
    const Sequence flight = Sequence(node.Target).Append(FollowPath(node, std::move(waypoints), duration));
    // A scale step of zero length at the end makes the node vanish on arrival.
    return hideOnEnd ? flight.Append(ScaleTo(node, 0.0f, 0)) : flight;
}

Sequence GetCurveSequenceDecreaseScale(AnyNode node, std::vector<Vec2> waypoints, float duration, bool hideOnEnd) {
    // Over 2 seconds the node keeps its size for the first and shrinks to nothing during the
    // second.
    return GetCurveSequence(node, std::move(waypoints), duration, hideOnEnd)
        .Insert(duration / 2, ScaleTo(node, 0.0f, duration / 2));
}

}  // namespace pawlora::CurveSequence
