/*
 * Edits one line of text held in `Value`. While focused, Update turns the frame's input events
 * into calls to Type and Erase, which both go through SetText; `Value` then sets off Redraw, which
 * fills the label and places the marks. There is no caret index: typing appends and erasing takes
 * from the end, unless the whole text is selected.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

namespace engine {

static const RegisterComponent<InputField> registerInputField{"InputField"};

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("label", _label);
    fields("caret", _caret);
    fields("selection", _selection);
    fields("maxLength", _maxLength);
}

void InputField::OnCreate() {
    // Comes before the subscription, which draws the current text at once.
    _label->SetRichText(false);
    Value.Subscribe(*this, &InputField::Redraw);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    if (_maxLength > 0 && std::ssize(characters) > _maxLength) characters.resize(_maxLength);
    // Both are set before `Value`, as the redraw reads them. The new time starts the blink afresh
    // with the caret lit.
    _allSelected = false;
    _lastEditTime = Time::UnscaledNow();
    Value.Set(EncodeUtf8(characters));
}

void InputField::Activate() {
    if (_focused || !IsRunning()) return;
    _focused = true;
    Service<Input>().ShowKeyboard(true);
    InputSystem::Get().Pressed.Subscribe(_editing, [this](Node* target) {
        if (!target || !target->IsWithin(GetNode())) Deactivate();
    });
    SelectAll();
}

void InputField::Deactivate() {
    // Enter, a press elsewhere and OnDisable can all lead here; the exchange lets `EditEnded` go
    // out once for each activation.
    if (!std::exchange(_focused, false)) return;
    _editing.End();
    _allSelected = false;
    Service<Input>().ShowKeyboard(false);
    Redraw();
    EditEnded.Invoke(Text());
}

void InputField::SelectAll() {
    _allSelected = !Text().empty();
    Redraw();
}

void InputField::OnPointerClick(const Gesture&) {
    // On a focused field Activate returns early, so a click only drops the selection; otherwise
    // Activate selects everything anew.
    _allSelected = false;
    Activate();
}

void InputField::Update() {
    if (!_focused) return;
    for (const InputEvent& event : Service<Input>().Events()) {
        if (const auto* typed = std::get_if<TextEvent>(&event)) Type(typed->Text);
        const auto* key = std::get_if<KeyEvent>(&event);
        if (!key) continue;
        switch (key->Pressed) {
            // Events that follow Enter in the same frame are not handled.
            case Key::Enter: return Deactivate();
            case Key::Backspace: Erase(); break;
            case Key::Right:
            case Key::End: _allSelected = false; break;
            default: break;
        }
    }
    PlaceMarks();
}

void InputField::Type(std::string_view text) {
    SetText((_allSelected ? "" : Text()) + std::string(text));
}

void InputField::Erase() {
    // Decoded so that a whole character goes, not one byte of it. With everything selected,
    // nothing is left.
    std::u32string characters = DecodeUtf8(_allSelected ? "" : Text());
    if (!characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters));
}

void InputField::Redraw() {
    _label->SetText(Text());
    PlaceMarks();
}

void InputField::PlaceMarks() {
    constexpr double BlinkSeconds = 1;
    // Lit for the first half of each second since the last edit: on after 1.3 seconds, off after
    // 1.7.
    const bool caretLit = std::fmod(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    if (_caret) _caret->SetActive(_focused && !_allSelected && caretLit);
    if (_selection) _selection->SetActive(_focused && _allSelected);
    if (!_focused) return;

    const Rect text{_label->CaretPosition(0), _label->CaretPosition(DecodeUtf8(Text()).size())};
    const auto place = [&](Node& mark, float x) {
        mark.SetPosition({_label->GetNode().ToWorld({x, 0}).x, mark.Position().y});
    };
    if (_caret) place(*_caret, text.Max.x);
    if (_selection) {
        _selection->SetSize({text.Size().x, _selection->Size().y});
        place(*_selection, text.Center().x);
    }
}

}  // namespace engine
