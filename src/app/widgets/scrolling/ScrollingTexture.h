#pragma once

#include "contracts/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace pawlora {

/// A picture that slides through its rectangle without end, coming back in where it went out.
class ScrollingTexture : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void Draw(DrawList& list) const override;

private:
    Sprite _sprite;
    Vec2 _repeats{1};  ///< How many times the picture fits in the rectangle.
    float _speed = 0;  ///< In pictures a second.
    Vec2 _direction{1, 0};
    Vec2 _offset{0};
};

}  // namespace pawlora
