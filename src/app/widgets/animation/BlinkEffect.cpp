/*
 * Tweens the shine's location on the target graphic from 0 to 1, once or in an endless loop. Blink
 * and StopBlinking share one sequence handle, so at most one sweep per component is under way.
 */
#include "app/widgets/animation/BlinkEffect.h"

namespace pawlora {

static const RegisterComponent<BlinkEffect> registerBlinkEffect{"BlinkEffect"};

void BlinkEffect::Describe(Fields& fields) {
    fields("target", _targetGraphic);
    fields("duration", _duration);
    fields("shineWidth", _shineWidth);
    fields("ease", _ease);
    fields("loop", _isLoopingForever);
    fields("interval", _interval);
    fields("autoStart", _autoStart);
}

void BlinkEffect::OnEnable() {
    if (_autoStart) Blink();
}

void BlinkEffect::OnDisable() {
    if (_autoStart) StopBlinking();
}

Sequence BlinkEffect::Blink() {
    StopBlinking();
    // At location 1 the width drops to 0, so no band remains at the edge during the pause between
    // sweeps.
    const auto sweep = [this](float location) { Target().SetShine(location, location < 1 ? _shineWidth : 0); };
    _blinkingTween = Sequence(*this).Append(TweenValue(*this, 0.0f, 1.0f, _duration, sweep).Ease(_ease));
    // The pause belongs to the loop: with the default values a round takes 0.6 + 2 = 2.6 seconds.
    if (_isLoopingForever) _blinkingTween.AppendInterval(_interval).Loops(-1);
    return _blinkingTween;
}

void BlinkEffect::StopBlinking() {
    // With no active sweep the graphic's shine is left untouched.
    if (!_blinkingTween.IsActive()) return;
    _blinkingTween.Kill();
    Target().SetShine(0, 0);
}

}  // namespace pawlora
