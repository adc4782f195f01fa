/*
 * Computes interpolation, steps, angles and affine maps in 2D, giving zero instead of dividing by
 * an empty range, a tiny length or a tiny determinant.
 */
#include "engine/core/Geometry.h"

namespace engine {

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // The last step lands exactly on the target instead of overshooting it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From(Vec2(0), degrees, Vec2(1)).Direction(vector);
}

float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) / RadiansPerDegree;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // This is the upright box round the mapped corners: 10 by 4 turned by 90 degrees becomes 4 by
    // 10.
    return Rect::Around(Point(rect.Center()), glm::abs(X * size.x) + glm::abs(Y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = X.x * Y.y - Y.x * X.y;
    if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Needs the inverted axes first; it makes the old origin map to (0, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

}  // namespace engine
