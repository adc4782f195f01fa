/*
 * Finds the control that a step waits on, and remembers its interactable state while the step
 * overrides it.
 */
#include "gameplay/tutorials/steps/ClickableElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace pawlora {

std::unique_ptr<ClickableElement> ClickableElement::FindIn(const Node& node) {
    using Owned = std::unique_ptr<ClickableElement>;
    // The node itself comes before its children, and a button before a toggle on the same node.
    if (const Ref<Button> button = node.Get<Button>()) return Owned(new ClickableElement(*button, button->Clicked));
    if (const Ref<Toggle> toggle = node.Get<Toggle>()) return Owned(new ClickableElement(*toggle, toggle->Changed));
    for (const auto& child : node.Children()) {
        if (Owned found = FindIn(*child)) return found;
    }
    return nullptr;
}

void ClickableElement::SetInteractable(bool interactable) {
    // Overwrites the saved state, so a second call before a revert would save the override itself.
    _previousInteractableState = _selectable->IsInteractable();
    _selectable->SetInteractable(interactable);
}

void ClickableElement::RevertInteractableState() {
    // Without a saved state nothing is touched, which makes repeated cleanups harmless.
    if (_selectable && _previousInteractableState) _selectable->SetInteractable(*_previousInteractableState);
    _previousInteractableState.reset();
}

}  // namespace pawlora
