#pragma once

#include "contracts/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// Sweeps a band of light across a graphic, by default the one on its node.
class BlinkEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts afresh if a sweep is under way.
    Sequence Blink();
    void StopBlinking();

private:
    Graphic& Target() const { return _targetGraphic ? *_targetGraphic : *GetNode().Get<Graphic>(); }

    Ref<Graphic> _targetGraphic;
    float _duration = 0.6f;
    float _shineWidth = 0.25f;
    Ease _ease = Ease::Linear;
    bool _isLoopingForever = false;
    float _interval = 2;
    bool _autoStart = false;
    Sequence _blinkingTween;
};

}  // namespace pawlora
