/*
 * Sets the graphic's gradient from the fields on enabling and clears it on disabling, so a field
 * changed in between shows only at the next enabling.
 */
#include "app/widgets/decor/UIGradient.h"

#include "engine/render/Graphic.h"

namespace pawlora {

static const RegisterComponent<UIGradient> registerUIGradient{"UIGradient"};

void UIGradient::Describe(Fields& fields) {
    fields("type", GradientType);
    fields("offset", Offset);
    fields("startColor", StartColor);
    fields("endColor", EndColor);
}

void UIGradient::OnEnable() {
    // Both ends are clamped shares of the blend: Offset 0.25 gives 0 and 0.75, so a horizontal
    // gradient stops three quarters of the way to EndColor.
    const float low = Clamp01(-Offset);
    const float high = Clamp01(1 - Offset);
    GetNode().Get<Graphic>()->SetGradient(
        GradientType == Type::Horizontal
            ? Gradient{Lerp(StartColor, EndColor, low), Lerp(StartColor, EndColor, high), true}
            : Gradient{Lerp(EndColor, StartColor, high), Lerp(EndColor, StartColor, low), false});
}

void UIGradient::OnDisable() {
    GetNode().Get<Graphic>()->SetGradient(std::nullopt);
}

}  // namespace pawlora
