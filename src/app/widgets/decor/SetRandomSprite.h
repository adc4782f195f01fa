#pragma once

#include <vector>

#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace pawlora {

/// Gives the image on its node one of several sprites when asked to.
class SetRandomSprite : public Component {
public:
    void Describe(Fields& fields) override { fields("sprites", _sprites); }
    void Set();

private:
    std::vector<Sprite> _sprites;
};

}  // namespace pawlora
