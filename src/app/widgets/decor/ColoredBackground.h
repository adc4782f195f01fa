#pragma once

#include "board/kit/ComponentAssistant.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// The scene's plain background, whose image fades from one colour to the next.
class ColoredBackground : public Morvik::GameCore::ComponentAssistant<ColoredBackground> {
public:
    /// `power` runs from the empty colour at 0 to `color` at 1. Without a background nothing happens.
    static void SetTargetColor(Color color, float power);
    static void SetEmpty() { SetTargetColor({}, 0); }

    void Describe(Fields& fields) override;

private:
    Color _emptyColor = Color::Clear();
    float _delay = 0.3f;
    Tween _fade;
};

}  // namespace pawlora
