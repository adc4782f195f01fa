#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Toggle> registerToggle{"Toggle"};
static const RegisterComponent<ToggleGroup> registerToggleGroup{"ToggleGroup"};

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("on", _on);
    fields("checkmark", _checkmark);
    fields("offMark", _offMark);
    fields("group", _group);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    SetOnWithoutNotify(_on);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    if (on && _group) {
        for (const Ref<Toggle>& other : _group->Toggles()) {
            if (other && other->_group == _group) other->SetOn(false);
        }
    }
    SetOnWithoutNotify(on);
    Changed.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _on = on;
    if (_checkmark) _checkmark->SetActive(on);
    if (_offMark) _offMark->SetActive(!on);
}

void Toggle::OnPointerClick(const Gesture& gesture) {
    SetOn(!_on || _group);
    Button::OnPointerClick(gesture);
}

}  // namespace engine
