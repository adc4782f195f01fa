/*
 * Gives the node's image the HSV change read from the fields at creation, then destroys this
 * component, so the change is made once.
 */
#include "app/widgets/decor/HSVSprite.h"

#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<HSVSprite> registerHSVSprite{"HSVSprite"};

void HSVSprite::Describe(Fields& fields) {
    fields("hue", _change.Hue);
    fields("saturation", _change.Saturation);
    fields("value", _change.Value);
}

void HSVSprite::OnCreate() {
    GetNode().Get<Image>()->SetHsv(_change);
    Destroy();
}

}  // namespace pawlora
