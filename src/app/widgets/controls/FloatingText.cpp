/*
 * Shows one reusable line of text where a signal asks for it, lets it rise and fade, then switches
 * its node off.
 */
#include "app/widgets/controls/FloatingText.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<FloatingText> registerFloatingText{"FloatingText"};

void FloatingText::Describe(Fields& fields) {
    fields("text", _text);
    fields("duration", _duration);
    fields("rise", _yPosDiff);
}

void FloatingText::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<ShowFloatingTextSignal>(*this, &FloatingText::ShowFloatingText);
    signalBus.Subscribe<HideFloatingTextSignal>(*this, &FloatingText::HideFloatingText);
}

void FloatingText::ShowFloatingText(const ShowFloatingTextSignal& signal) {
    constexpr float FadeDelay = 0.3f;
    // The old tween has to stop before the reset below, or it would go on moving and fading the
    // new message.
    _floatingAnimation.Kill();
    _text->GetNode().SetAlpha(1);
    _text->SetIDS(signal.Text);
    _text->GetNode().SetPosition(signal.Position);
    GetNode().SetActive(true);

    // The fade starts 0.3 s in and lasts as long as the rise: with a duration of 1 the text stops
    // rising at 1.0 and is gone at 1.3.
    _floatingAnimation = Sequence(*this)
                             .Append(MoveYTo(_text, signal.Position.y + _yPosDiff, _duration))
                             .Insert(FadeDelay, FadeTo(_text, 0, _duration))
                             .OnComplete([this] { HideFloatingText(); });
}

}  // namespace pawlora
