#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A ribbon along the way that its node came in the last `time` seconds, narrowing from `width` to `endWidth` and
/// fading.
class Trail : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Draw(DrawList& list) const override;

    /// Call it after putting the node somewhere else, or the jump is drawn.
    void Clear() { _points.clear(); }
    /// How long the ribbon takes to vanish behind a node that has stopped.
    float Duration() const { return _time; }

private:
    struct Point {
        Vec2 Place;
        double Time;
    };

    Sprite _sprite;
    float _time = 0.3f;
    float _width = 32;
    float _endWidth = 0;
    /// Oldest first.
    std::vector<Point> _points;
};

}  // namespace engine
