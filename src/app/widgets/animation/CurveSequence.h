#pragma once

#include <vector>

#include "contracts/Engine.h"
#include "engine/tween/Tweens.h"

/// Flights along a curve.
namespace pawlora::CurveSequence {

/// The start, a point beside the middle, and the end. That point leans to either side by `minLean` to `lean`.
std::vector<Vec2> PrepareCurveSequenceWaypoints(Vec2 start, Vec2 end, float lean, float minLean);

Sequence GetCurveSequence(AnyNode node, std::vector<Vec2> waypoints, float duration, bool hideOnEnd);
/// The same, shrinking to nothing over the second half.
Sequence GetCurveSequenceDecreaseScale(AnyNode node, std::vector<Vec2> waypoints, float duration, bool hideOnEnd);

}  // namespace pawlora::CurveSequence
