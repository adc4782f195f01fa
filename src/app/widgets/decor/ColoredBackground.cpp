/*
 * Fades the live background's image to a mix of its empty colour and a given one, and does nothing
 * without a background.
 */
#include "app/widgets/decor/ColoredBackground.h"

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<ColoredBackground> registerColoredBackground{"ColoredBackground"};

void ColoredBackground::SetTargetColor(Color color, float power) {
    if (!main()) return;
    ColoredBackground& background = *main();
    // Power 0 gives the empty colour, 0.25 a quarter of the way and anything above 1 the full
    // colour.
    const Color target = Lerp(background._emptyColor, color, Clamp01(power));
    background._fade.Kill();
    background._fade =
        ColorTo(*background.GetNode().Get<Image>(), target, background._delay).Ease(Ease::Linear).IgnoreTimeScale();
}

void ColoredBackground::Describe(Fields& fields) {
    fields("emptyColor", _emptyColor);
    fields("delay", _delay);
}

}  // namespace pawlora
