/*
 * Builds the ready-made node tweens from a few templates. `Whole` and `OneAxis` go from one value
 * to another through `TweenProperty`, while `Course` computes each value from the start value and
 * the progress. `Swing` is a course through a list of offsets, which `Punch` and `Jolt` fill in,
 * the one regularly and the other at random. The public functions pick a getter and setter pair
 * and pass their arguments on. Values given here are fixed at the call, but the start value is
 * read only when the tween begins.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"

namespace engine {

namespace {

// A getter and setter of `Node` as one value, so that a single template serves every property of
// that type.
template <class T>
struct Property {
    T (Node::*Get)() const;
    void (Node::*Set)(T);
};

constexpr Property<Vec2> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> AnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> Scale{&Node::Scale, &Node::SetScale};
constexpr Property<float> Rotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<float> Alpha{&Node::Alpha, &Node::SetAlpha};

template <class T>
Tween Whole(Node& node, Property<T> property, T to, float seconds) {
    // Both lambdas run long after this call, so they copy the property. They hold the node by
    // reference, which is why the node must be the target of the tween as well: its life is what
    // the tween checks.
    const auto get = [&node, property] { return (node.*property.Get)(); };
    const auto set = [&node, property](T value) { (node.*property.Set)(value); };
    return TweenProperty(node, get, set, to, seconds);
}

Tween OneAxis(Node& node, Property<Vec2> property, int axis, float to, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.Get)()[axis]; };
    const auto set = [&node, property, axis](float part) {
        // Reads the whole vector again at each step and changes one part, so that a tween of the
        // other axis can run at the same time.
        Vec2 value = (node.*property.Get)();
        value[axis] = part;
        (node.*property.Set)(value);
    };
    return TweenProperty(node, get, set, to, seconds);
}

/// Any course from the value that the property has when the tween starts.
template <class T>
Tween Course(Node& node, Property<T> property, float seconds, std::function<T(T start, float progress)> valueAt) {
    struct Motion final : Tween::Motion {
        Motion(Node& node, Property<T> property, std::function<T(T, float)> valueAt)
            : node(node), property(property), valueAt(std::move(valueAt)) {}
        // The flags are ignored: a course is described by its function alone, with no end value to
        // add to or to swap.
        void Begin(bool, bool) override { start = (node.*property.Get)(); }
        // Clamped, so `valueAt` can count on a progress from 0 to 1 even under an ease that
        // overshoots.
        void Apply(float progress) override { (node.*property.Set)(valueAt(start, Clamp01(progress))); }

        Node& node;
        Property<T> property;
        std::function<T(T, float)> valueAt;
        T start{};
    };
    return Tween(node, seconds, std::make_unique<Motion>(node, property, std::move(valueAt)));
}

/// Swings through the offsets and back to the start. Slowing swings last in the ratio 1 : 2 : 3 and so on.
template <class T>
Tween Swing(Node& node, Property<T> property, std::vector<T> offsets, float seconds, bool slowing) {
    // With a zero at both ends there are at least two offsets, so swing 1 exists even for an empty
    // list.
    offsets.insert(offsets.begin(), T(0));
    offsets.push_back(T(0));
    const auto valueAt = [offsets, slowing](T start, float progress) {
        const auto endOf = [slowing](size_t swing) {
            return static_cast<float>(slowing ? swing * (swing + 1) : swing);
        };
        // Three slowing swings end at 2, 6 and 12. A progress of 0.25 gives time 3, which is in
        // the second swing, a quarter of the way from 2 to 6.
        const float time = progress * endOf(offsets.size() - 1);
        size_t swing = 1;
        while (swing + 1 < offsets.size() && endOf(swing) < time) ++swing;
        const float share = Evaluate(Ease::OutQuad, InverseLerp(endOf(swing - 1), endOf(swing), time));
        return start + Lerp(offsets[swing - 1], offsets[swing], share);
    };
    // Each swing has its own OutQuad, so the whole must run evenly or the swings would be eased
    // twice.
    return Course<T>(node, property, seconds, valueAt).Ease(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // Rounded down, so 10 a second for 0.25 s makes 2. Fewer than two would leave no offset
    // between the zeros, and nothing would move.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

template <class T>
Tween Punch(Node& node, Property<T> property, T punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    std::vector<T> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        // One offset fewer than swings, as the last swing goes back to zero. With 4 swings and an
        // elasticity of 0.5 the factors are 1, -0.375 and 0.5.
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(swings);
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(node, property, std::move(offsets), seconds, true);
}

template <class T>
Tween Jolt(Node& node, Property<T> property, T strength, float seconds, Shake shake) {
    const int swings = SwingCount(shake.Vibrato, seconds);
    Random& random = Random::Cosmetic();
    float angle = random.Range(0.0f, 360.0f);
    std::vector<T> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        // Half a turn, give or take the randomness, sends each jolt roughly against the one
        // before.
        angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
        const Vec2 way =
            Rotated({shake.FadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1, 0}, angle);
        // A single number has no direction, so only the length of `way` counts and the sides
        // alternate. A fading shake of 10 degrees in 4 swings goes to 10, -7.5 and 5.
        if constexpr (std::is_same_v<T, float>) {
            offsets.push_back(strength * glm::length(way) * (i % 2 == 0 ? 1 : -1));
        } else {
            // Multiplied part by part, so a strength of zero on one axis keeps that axis still.
            offsets.push_back(strength * way);
        }
    }
    // A shake that fades also slows down; otherwise its swings are all equally long.
    return Swing(node, property, std::move(offsets), seconds, shake.FadeOut);
}

/// A Catmull-Rom curve, cut into short straight pieces so that it can be travelled at an even pace.
class SmoothPath {
public:
    SmoothPath(Vec2 start, std::vector<Vec2> stops) {
        if (stops.empty() || stops.front() != start) stops.insert(stops.begin(), start);
        const int last = static_cast<int>(stops.size()) - 1;
        // The curve needs a neighbour on either side of a leg, so the first and last stops stand
        // in for those beyond the ends.
        const auto stop = [&](int i) { return stops[std::clamp(i, 0, last)]; };
        _points.push_back({start, 0});
        for (int i = 0; i < last; ++i) {
            // The leg runs from `b` to `c` and passes through both; `a` and `d` only bend it.
            const Vec2 a = stop(i - 1), b = stop(i), c = stop(i + 1), d = stop(i + 2);
            for (int piece = 1; piece <= PiecesPerLeg; ++piece) {
                const float t = static_cast<float>(piece) / PiecesPerLeg;
                const Vec2 place =
                    b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                // `Distance` is the running length from the start, so it never falls and `At` can
                // search by it.
                _points.push_back({place, _points.back().Distance + glm::distance(_points.back().Place, place)});
            }
        }
    }

    Vec2 At(float progress) const {
        const float distance = progress * _points.back().Distance;
        // Finds the first point beyond the distance. The first point lies at 0, so for a progress
        // of 0 or more there is one before it, and the two are never equally far along. With
        // points at 0, 1 and 3, half the way is 1.5, a quarter of the way from the second to the
        // third.
        const auto next = std::ranges::upper_bound(_points, distance, {}, &Point::Distance);
        // Reached at the very end, and on a path with no length.
        if (next == _points.end()) return _points.back().Place;
        return Lerp(next[-1].Place, next->Place, InverseLerp(next[-1].Distance, next->Distance, distance));
    }

private:
    static constexpr int PiecesPerLeg = 10;
    struct Point {
        Vec2 Place;
        float Distance;
    };
    std::vector<Point> _points;
};

}  // namespace

Tween MoveTo(AnyNode node, Vec2 position, float seconds) {
    return Whole(node.Target, WorldPosition, position, seconds);
}
Tween MoveYTo(AnyNode node, float y, float seconds) {
    return OneAxis(node.Target, WorldPosition, 1, y, seconds);
}

Tween LocalMoveTo(AnyNode node, Vec2 position, float seconds) {
    return Whole(node.Target, LocalPosition, position, seconds);
}
Tween LocalMoveXTo(AnyNode node, float x, float seconds) {
    return OneAxis(node.Target, LocalPosition, 0, x, seconds);
}
Tween LocalMoveYTo(AnyNode node, float y, float seconds) {
    return OneAxis(node.Target, LocalPosition, 1, y, seconds);
}

Tween AnchoredMoveXTo(AnyNode node, float x, float seconds) {
    return OneAxis(node.Target, AnchoredPosition, 0, x, seconds);
}
Tween AnchoredMoveYTo(AnyNode node, float y, float seconds) {
    return OneAxis(node.Target, AnchoredPosition, 1, y, seconds);
}

Tween ScaleTo(AnyNode node, float scale, float seconds) {
    return ScaleTo(node, Vec2(scale), seconds);
}
Tween ScaleTo(AnyNode node, Vec2 scale, float seconds) {
    return Whole(node.Target, Scale, scale, seconds);
}
Tween ScaleXTo(AnyNode node, float x, float seconds) {
    return OneAxis(node.Target, Scale, 0, x, seconds);
}
Tween ScaleYTo(AnyNode node, float y, float seconds) {
    return OneAxis(node.Target, Scale, 1, y, seconds);
}

Tween RotateTo(AnyNode node, float degrees, float seconds) {
    return Whole(node.Target, Rotation, degrees, seconds);
}
Tween FadeTo(AnyNode node, float alpha, float seconds) {
    return Whole(node.Target, Alpha, alpha, seconds);
}

Tween PunchPosition(AnyNode node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node.Target, AnchoredPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(AnyNode node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node.Target, Scale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(AnyNode node, Vec2 strength, float seconds, Shake shake) {
    return Jolt(node.Target, AnchoredPosition, strength, seconds, shake);
}

Tween ShakeRotation(AnyNode node, float degrees, float seconds, Shake shake) {
    return Jolt(node.Target, Rotation, degrees, seconds, shake);
}

Tween JumpTo(AnyNode node, Vec2 position, float height, int jumps, float seconds) {
    const auto valueAt = [=](Vec2 start, float progress) {
        // Two jumps at a progress of 0.25 give an arc of 0.5, where `4 * arc * (1 - arc)` is 1 and
        // the height is full. At 1 the arc is 0 again, so the node lands exactly on `position`.
        const float arc = std::fmod(progress * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return Lerp(start, position, progress) + Vec2(0, 4 * height * arc * (1 - arc));
    };
    return Course<Vec2>(node.Target, WorldPosition, seconds, valueAt).Ease(Ease::Linear);
}

Tween FollowPath(AnyNode node, std::vector<Vec2> waypoints, float seconds) {
    auto valueAt = [waypoints = std::move(waypoints), path = std::optional<SmoothPath>()](Vec2 start,
                                                                                          float progress) mutable {
        // The path begins where the node stands, which is known only once the tween runs. It is
        // built on the first call and kept, hence the `mutable`.
        if (!path) path.emplace(start, waypoints);
        return path->At(progress);
    };
    return Course<Vec2>(node.Target, WorldPosition, seconds, std::move(valueAt));
}

}  // namespace engine
