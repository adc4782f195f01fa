/*
 * Draws a fading ribbon through the places its node has lately been. LateUpdate keeps the list of
 * points, dropping the old ones and adding the node's place. Draw only reads that list and joins
 * neighbouring points with textured quads.
 */
#include "engine/animation/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Trail> registerTrail{"Trail"};

void Trail::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("time", _time);
    fields("width", _width);
    fields("endWidth", _endWidth);
}

void Trail::LateUpdate() {
    constexpr float ShortestStep = 4;
    std::erase_if(_points, [this](const Point& point) { return Time::Now() - point.Time > _time; });
    const Vec2 place = GetNode().Position();
    if (_points.empty() || glm::distance(_points.back().Place, place) >= ShortestStep)
        _points.push_back({place, Time::Now()});
}

void Trail::Draw(DrawList& list) const {
    list.SetTransform({});
    std::array<Vertex, 4> quad{};
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 along = _points[std::min(i + 1, _points.size() - 1)].Place - _points[i == 0 ? 0 : i - 1].Place;
        const float age = InverseLerp(0, _time, static_cast<float>(Time::Now() - _points[i].Time));
        // With a time of 0.3 and widths of 32 and 0, a point 0.15 s old has age 0.5 and gets an
        // edge 8 units to either side.
        const Vec2 side = Normalized({-along.y, along.x}) * Lerp(_width, _endWidth, age) * 0.5f;
        const Color tint = GetColor().WithAlpha(Alpha() * (1 - age));
        // The previous edge is carried over in reverse, so the four corners go round the outline.
        // The first point yields only an edge.
        quad = {quad[3], quad[2], Vertex{_points[i].Place + side, {0.5f, 1}, tint},
                Vertex{_points[i].Place - side, {0.5f, 0}, tint}};
        if (i > 0) list.AddPolygon(_sprite, quad);
    }
}

}  // namespace engine
