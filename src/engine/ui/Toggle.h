#pragma once

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

/// A button that is on or off. A tap raises `Changed` if it changes the state, and then `Clicked`.
class Toggle : public Button {
public:
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    void Describe(Fields& fields) override;
    void OnPointerClick(const Gesture& gesture) override;

private:
    bool _on = false;
    Ref<ToggleGroup> _group;
};

/// Of the toggles below it that name it, one at most is on, and a tap cannot turn that one off.
class ToggleGroup final : public Component {
public:
    /// In child order.
    std::vector<Ref<Toggle>> Toggles() const { return GetNode().GetAllInChildren<Toggle>(); }
};

}  // namespace engine
