/*
 * Holds a toggle's state and, in a group, turns the others off before one goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Toggle> registerToggle{"Toggle"};
static const RegisterComponent<ToggleGroup> registerToggleGroup{"ToggleGroup"};

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("on", _on);
    fields("group", _group);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    // `_on` is still false here, so listeners never find two on, and the call for this toggle
    // itself returns at once.
    if (on && _group) {
        for (const Ref<Toggle>& other : _group->Toggles()) {
            if (other && other->_group == _group) other->SetOn(false);
        }
    }
    _on = on;
    Changed.Invoke(on);
}

void Toggle::OnPointerClick(const Gesture& gesture) {
    // With a group the argument is true whatever the state, so a tap on the toggle that is on
    // leaves it on.
    SetOn(!_on || _group);
    Button::OnPointerClick(gesture);
}

}  // namespace engine
