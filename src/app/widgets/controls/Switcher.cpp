/*
 * An on/off control and a group that turns the other members off when one goes on. Clicks and
 * calls both go through SetIsOn, which stores the state, notifies the group, updates the look and
 * then tells the listeners. Switchers join when enabled and leave when disabled, so an index in
 * the group follows joining order and can shift.
 */
#include "app/widgets/controls/Switcher.h"

#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<Switcher> registerSwitcher{"Switcher"};
static const RegisterComponent<SwitcherGroup> registerSwitcherGroup{"SwitcherGroup"};
static const RegisterComponent<TestSwitcherAnimation> registerTestSwitcherAnimation{"TestSwitcherAnimation"};

void TestSwitcherAnimation::Activate(bool) {
    GetNode().Get<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void TestSwitcherAnimation::Deactivate(bool) {
    GetNode().Get<Image>()->SetColor(Color::White());
}

void Switcher::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("on", _isOn);
    fields("group", _group);
    fields("animation", _switcherAnimation);
}

void Switcher::OnDisable() {
    if (_group) _group->UnregisterToggle(*this);
}

void Switcher::OnPointerClick(const Gesture&) {
    // A tap on the active switcher turns it off, in a group too, which can leave the group with
    // none on.
    SetIsOn(!_isOn);
    // Run from a copy, so the action may replace itself through OnClick while it is running.
    if (const auto action = _onClick) action();
}

void Switcher::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    // The others go off before onValueChanged is raised below. ActiveSwitcherIndex takes the first
    // member that is on, so it could otherwise still report an older one.
    if (_group && on && IsRunning()) _group->NotifyToggleOn(*this);
    ShowLook(false);
    onValueChanged.Invoke(on);
}

void Switcher::SetGroup(Ref<SwitcherGroup> group) {
    if (_group) _group->UnregisterToggle(*this);
    _group = std::move(group);
    if (_group) _group->RegisterToggle(*this);
    ShowLook(true);
}

void Switcher::ShowLook(bool instant) {
    if (!_switcherAnimation) return;
    if (_isOn) {
        _switcherAnimation->Activate(instant);
    } else {
        _switcherAnimation->Deactivate(instant);
    }
}

void SwitcherGroup::RegisterToggle(Switcher& switcher) {
    // A second entry would bring a second subscription, and each change would be reported twice.
    if (Lists(switcher)) return;
    switcher.onValueChanged.Subscribe(*this, [this](bool on) {
        if (on) OnActiveSwitcherChanged.Invoke(ActiveSwitcherIndex());
    });
    _switchers.emplace_back(switcher);
}

void SwitcherGroup::UnregisterToggle(Switcher& switcher) {
    switcher.onValueChanged.Unsubscribe(*this);
    std::erase(_switchers, &switcher);
}

void SwitcherGroup::NotifyToggleOn(const Switcher& switcher) {
    if (!Lists(switcher)) {
        throw std::invalid_argument(
            fmt::format("Switcher {} is not part of SwitcherGroup {}", switcher.Path(), Path()));
    }
    // Loops over a copy, because turning a switcher off runs its listeners, and they may change
    // the list.
    for (const Ref<Switcher>& other : std::vector(_switchers)) {
        if (other && other != &switcher) other->SetIsOn(false);
    }
}

int SwitcherGroup::ActiveSwitcherIndex() const {
    const auto active =
        std::ranges::find_if(_switchers, [](const Ref<Switcher>& each) { return each && each->isOn(); });
    return active == _switchers.end() ? -1 : static_cast<int>(active - _switchers.begin());
}

void SwitcherGroup::ActiveSwitcher(int index) {
    if (index >= 0 && index < std::ssize(_switchers)) _switchers[index]->SetIsOn(true);
}

bool SwitcherGroup::Lists(const Switcher& switcher) const {
    return std::ranges::count(_switchers, &switcher, &Ref<Switcher>::Get) > 0;
}

}  // namespace pawlora
