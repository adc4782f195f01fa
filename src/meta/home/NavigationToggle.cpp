/*
 * Shows a toggle's state as a width, a lift, a scale and two nodes that are switched on or off.
 * Show runs once on creation and again on each change the toggle reports.
 */
#include "meta/home/NavigationToggle.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"

namespace pawlora {

static const RegisterComponent<NavigationToggle> registerNavigationToggle{"NavigationToggle"};

void NavigationToggle::Describe(Fields& fields) {
    fields("toggle", _toggle);
    fields("label", _label);
    fields("selectedBackground", _selectedBackground);
    fields("view", _view);
    fields("layoutElement", _layoutElement);
    fields("liftWhenSelected", _verticalLiftWhenSelected);
    fields("scaleWhenSelected", _scaleWhenSelected);
    fields("transitionDuration", _transitionDuration);
    fields("widthWhenSelected", _widthWhenSelected);
    fields("initialPositionY", _initialPositionY);
    fields("initialWidth", _initialWidth);
}

void NavigationToggle::OnCreate() {
    _toggle->Changed.Subscribe(*this, &NavigationToggle::Show);
    Show(_toggle->IsOn());
}

void NavigationToggle::Show(bool selected) {
    constexpr float Swell = 0.5f;
    _layoutElement->MinSize.x = selected ? _widthWhenSelected : _initialWidth;
    _label->SetActive(selected);
    _selectedBackground->SetActive(selected);

    // An earlier scale tween would go on writing over the position and scale set below, so it is
    // stopped first.
    KillTweens(*_view);
    _view->SetAnchoredPosition({0, _initialPositionY + (selected ? _verticalLiftWhenSelected : 0)});
    // A chosen view starts too large and settles: with a chosen scale of 1.2 it jumps to 1.7 and
    // eases back to 1.2.
    _view->SetScale(selected ? _scaleWhenSelected + Swell : 1);
    if (selected) ScaleTo(_view, _scaleWhenSelected, _transitionDuration).Ease(Ease::OutQuint);
}

}  // namespace pawlora
