/*
 * Adds to the common window a background node, read from its fields, which fades out over half a
 * second when the window hides.
 */
#include "meta/chests/ChestWindowView.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<ChestWindowView> registerChestWindowView{"ChestWindowView"};

void ChestWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("background", _background);
}

Tween ChestWindowView::CustomHideAnimation() {
    constexpr float BackgroundFadeDuration = 0.5f;
    return FadeTo(_background, 0, BackgroundFadeDuration);
}

}  // namespace pawlora
