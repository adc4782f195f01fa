#pragma once

#include "contracts/Engine.h"

namespace engine {
class LayoutElement;
class Toggle;
}  // namespace engine

namespace pawlora {

/// A tab of the bottom bar. The chosen one is wider, lifts its icon and shows its name.
class NavigationToggle final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Show(bool selected);

    Ref<Toggle> _toggle;
    Ref<Node> _label;
    Ref<Node> _selectedBackground;
    Ref<Node> _view;
    Ref<LayoutElement> _layoutElement;
    float _verticalLiftWhenSelected = 0;
    float _scaleWhenSelected = 1;
    float _transitionDuration = 0;
    float _widthWhenSelected = 0;
    float _initialPositionY = 0;
    float _initialWidth = 200;
};

}  // namespace pawlora
