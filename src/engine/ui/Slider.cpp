/*
 * Turns a value into the anchors of the fill and the handle, and a press or a drag back into a
 * value. Creation, the setters and dragging all end in SetValue, which alone clamps, rounds and
 * raises the event.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Slider> registerSlider{"Slider"};

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("fill", _fill);
    fields("handle", _handle);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
}

void Slider::SetValue(float value) {
    // std::clamp needs an upper bound no lower than the lower one, so a maximum below `_min`
    // shrinks the range to `_min`.
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
    const float share = InverseLerp(_min, _max, value);
    if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    // The anchors above are set even for an unchanged value, which places the parts at creation.
    // Listeners hear only of a real change.
    if (std::exchange(_value, value) != value) Changed.Invoke(value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnDrag(const Gesture& gesture) {
    // The handle's anchors are shares of its parent, so the touch is measured there. A quarter of
    // the way along, a range of 0 to 8 gives 2.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.Min.x, rect.Max.x, track.ToLocal(gesture.Position).x)));
}

}  // namespace engine
