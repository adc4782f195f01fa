#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

namespace engine {

/// A horizontal bar. The fill spans its parent from the left up to the value, and the handle rides along its own
/// parent.
class Slider final : public Control, public IDragHandler {
public:
    Event<float> Changed;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool wholeNumbers);
    Ref<Node> Fill() const { return _fill; }

    void Describe(Fields& fields) override;
    void OnCreate() override { SetValue(_value); }

    void OnPointerDown(const Gesture& gesture) override { OnDrag(gesture); }
    bool WantsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const Gesture& gesture) override;

private:
    Ref<Node> _fill;
    Ref<Node> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace engine
