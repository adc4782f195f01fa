#pragma once

#include "engine/core/Event.h"
#include "engine/core/Observable.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Label;

/// One line of typed text. Editing starts with the whole text selected, so that typing replaces it, and ends with
/// Enter or a touch elsewhere.
class InputField final : public Control {
public:
    /// `Value.Subscribe` hands over the current text at once, then every change.
    Observable<std::string> Value;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return Value.Value(); }
    /// Cut to the longest allowed length.
    void SetText(std::string_view text);

    void Activate();
    void Deactivate();
    void SelectAll();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { Deactivate(); }
    void OnPointerClick(const Gesture& gesture) override;

private:
    void Type(std::string_view text);
    void Erase();
    void Redraw();
    void PlaceMarks();

    Ref<Label> _label;
    Ref<Node> _caret;
    Ref<Node> _selection;
    /// In characters; 0 for no limit.
    int _maxLength = 0;

    bool _focused = false;
    bool _allSelected = false;
    double _lastEditTime = 0;
    Lifetime _editing;
};

}  // namespace engine
