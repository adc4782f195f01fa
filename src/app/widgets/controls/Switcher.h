#pragma once

#include <functional>
#include <vector>

#include "contracts/Engine.h"
#include "engine/input/PointerHandler.h"

namespace pawlora {

class SwitcherGroup;

/// Draws a switcher's two looks.
class SwitcherAnimation : public Component {
public:
    virtual void Activate(bool instant) = 0;
    virtual void Deactivate(bool instant) = 0;
};

/// The plainest look: the image on its node is grey while on.
class TestSwitcherAnimation : public SwitcherAnimation {
public:
    void Activate(bool instant) override;
    void Deactivate(bool instant) override;
};

/// An on/off control whose look is another component's business.
class Switcher : public Control {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetGroup(_group); }
    void Start() override { ShowLook(true); }
    void OnDisable() override;
    void OnPointerClick(const Gesture& gesture) override;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);

    Ref<SwitcherGroup> Group() const { return _group; }
    /// Joins at the end of the group's list, and turns no other switcher off.
    void SetGroup(Ref<SwitcherGroup> group);

    /// Replaces what is run after every click.
    void OnClick(std::function<void()> action) { _onClick = std::move(action); }

    Event<bool> onValueChanged;

private:
    void ShowLook(bool instant);

    bool _isOn = false;
    Ref<SwitcherGroup> _group;
    Ref<SwitcherAnimation> _switcherAnimation;
    std::function<void()> _onClick;
};

/// Enabled switchers of which at most one is on.
class SwitcherGroup : public Component {
public:
    void RegisterToggle(Switcher& switcher);
    void UnregisterToggle(Switcher& switcher);
    /// Turns the others off. Throws for a switcher that is not in the group.
    void NotifyToggleOn(const Switcher& switcher);

    /// -1 when none is on.
    int ActiveSwitcherIndex() const;
    /// Turns that one on; an index outside the list is ignored.
    void ActiveSwitcher(int index);

    Event<int> OnActiveSwitcherChanged;

private:
    bool Lists(const Switcher& switcher) const;

    std::vector<Ref<Switcher>> _switchers;
};

}  // namespace pawlora
