/*
 * Picks a random entry of the list for the node's image; an empty list leaves the image as it is.
 */
#include "app/widgets/decor/SetRandomSprite.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<SetRandomSprite> registerSetRandomSprite{"SetRandomSprite"};

void SetRandomSprite::Set() {
    if (_sprites.empty()) return;
    GetNode().Get<Image>()->SetSprite(_sprites[Random::Cosmetic().Range(0, static_cast<int>(_sprites.size()))]);
}

}  // namespace pawlora
