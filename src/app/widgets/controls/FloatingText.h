#pragma once

#include "app/localisation/LocalizableText.h"
#include "contracts/FloatingTextSignals.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// A line of text that rises and fades, on a signal. A new message cuts the last one short.
class FloatingText : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void ShowFloatingText(const ShowFloatingTextSignal& signal);
    void HideFloatingText() { GetNode().SetActive(false); }

private:
    Ref<LocalizableText> _text;
    float _duration = 1;
    float _yPosDiff = 0;
    Tween _floatingAnimation;
};

}  // namespace pawlora
