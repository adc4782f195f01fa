/*
 * Fills a list with a button for each option, and clears it again on a choice, a second click or a
 * press elsewhere. The list's active flag tells whether it is open, and `_open` holds the press
 * subscription for just that time. The label and `Changed` are updated in SetValue alone.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Fields.h"
#include "engine/text/Label.h"

namespace engine {

static const RegisterComponent<Dropdown> registerDropdown{"Dropdown"};

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("label", _label);
    fields("list", _list);
    fields("item", _item);
    fields("options", _options);
    fields("value", _value);
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    Close();
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1 and the index becomes 0, so SelectedText checks for an
    // empty list before it looks one up.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    const bool changed = std::exchange(_value, index) != index;
    _label->SetText(SelectedText());
    if (changed) Changed.Invoke(index);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? "" : _options[_value];
}

void Dropdown::OnPointerClick(const Gesture& gesture) {
    _list->IsActiveSelf() ? Close() : Open();
    Button::OnPointerClick(gesture);
}

void Dropdown::Open() {
    _list->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Button> item = _item.Instantiate<Button>(*_list);
        item->GetNode().SetName(_options[index]);
        item->GetNode().GetInChildren<Label>()->SetText(_options[index]);
        item->Clicked.Subscribe(*this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    InputSystem::Get().Pressed.Subscribe(_open, [this](Node* target) {
        // A press on the dropdown itself must not close the list: the click that follows would
        // find it closed and open it again.
        if (!target || !target->IsWithin(GetNode())) Close();
    });
}

void Dropdown::Close() {
    _open.End();
    _list->DestroyChildren();
    _list->SetActive(false);
}

}  // namespace engine
