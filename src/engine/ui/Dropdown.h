#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace engine {

class Label;

/// Shows one of several texts. A tap fills its `list` node with one `item`, a button with a label, for each option.
class Dropdown final : public Button {
public:
    Event<int> Changed;

    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerClick(const Gesture& gesture) override;

private:
    void Open();
    void Close();

    Ref<Label> _label;
    Ref<Node> _list;
    TemplateRef _item;
    std::vector<std::string> _options;
    int _value = 0;
    Lifetime _open;
};

}  // namespace engine
