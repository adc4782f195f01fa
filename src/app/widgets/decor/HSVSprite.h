#pragma once

#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace pawlora {

/// Recolours the image on its node, once, and removes itself.
class HSVSprite : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Hsv _change;
};

}  // namespace pawlora
