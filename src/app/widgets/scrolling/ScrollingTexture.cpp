/*
 * Advances an offset with time and draws the sprite as a row or grid of clipped tiles, measured in
 * pictures.
 */
#include "app/widgets/scrolling/ScrollingTexture.h"

#include "engine/render/DrawList.h"

namespace pawlora {

static const RegisterComponent<ScrollingTexture> registerScrollingTexture{"ScrollingTexture"};

void ScrollingTexture::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("repeats", _repeats);
    fields("speed", _speed);
    fields("direction", _direction);
}

void ScrollingTexture::Update() {
    // The fraction keeps the offset from 0 up to 1, backwards too: -0.25 becomes 0.75. Draw relies
    // on this to start at tile 0.
    _offset = glm::fract(_offset + _direction * _speed * Time::Delta());
}

void ScrollingTexture::Draw(DrawList& list) const {
    // A sprite of the atlas cannot wrap round, so each repeat is a quad of its own.
    const Rect shown{_offset, _offset + _repeats};
    const Rect bounds = Bounds();
    const auto place = [&](Vec2 point) { return bounds.PointAt((point - _offset) / _repeats); };
    // With offset 0.25 and one repeat, 0.25 to 1.25 is shown: 0.75 of tile 0, then 0.25 of tile 1.
    for (Vec2 tile(0); tile.y < shown.Max.y; ++tile.y) {
        for (tile.x = 0; tile.x < shown.Max.x; ++tile.x) {
            const Rect part = shown.Intersection({tile, tile + 1.0f});
            if (part.IsEmpty()) continue;
            list.AddQuad(_sprite, {place(part.Min), place(part.Max)}, {part.Min - tile, part.Max - tile}, GetColor());
        }
    }
}

}  // namespace pawlora
