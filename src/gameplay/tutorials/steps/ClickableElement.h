#pragma once

#include "contracts/Engine.h"
#include "engine/input/PointerHandler.h"

namespace pawlora {

/// A button or a toggle, as something that a step can wait on. It listens for as long as it lives.
class ClickableElement : public Object {
public:
    /// The first button or toggle at or below the node, depth first; null if there is none.
    static std::unique_ptr<ClickableElement> FindIn(const Node& node);

    Ref<Node> transform() const { return _selectable ? &_selectable->GetNode() : nullptr; }

    void SetInteractable(bool interactable);
    /// Undoes `SetInteractable`, and leaves alone what the control's own screen has set.
    void RevertInteractableState();

    /// A toggle raises it for either value.
    Event<> OnClick;

private:
    template <class Clicks>
    ClickableElement(Control& control, Clicks& clicks) : _selectable(control) {
        clicks.Subscribe(*this, [this] { OnClick.Invoke(); });
    }

    Ref<Control> _selectable;
    std::optional<bool> _previousInteractableState;
};

}  // namespace pawlora
