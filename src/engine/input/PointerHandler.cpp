/*
 * Holds the field descriptions of touch targets and controls, the interactable state and the hit
 * test against a node's rectangle.
 */
#include "engine/input/PointerHandler.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<TouchTarget> registerTouchBlocker{"TouchBlocker"};

void TouchTarget::Describe(Fields& fields) {
    fields("raycast", RaycastTarget);
}

void Control::Describe(Fields& fields) {
    TouchTarget::Describe(fields);
    fields("interactable", _interactable);
}

bool Control::IsInteractable() const {
    // One refusing filter on the node or any ancestor is enough.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Ref<ITouchFilter> filter = node->Get<ITouchFilter>();
        if (filter && !filter->AllowsInteraction()) return false;
    }
    return _interactable;
}

void Control::SetInteractable(bool interactable) {
    // The new value is stored before the hook runs, and setting the same value again doesn't call
    // it.
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

bool Covers(const Node& node, const Rect& localRect, Vec2 point) {
    constexpr float SmallestArea = 1e-6f;
    const Affine& matrix = node.WorldMatrix();
    // Scales of 0.0005 by 0.0005 give 2.5e-7, which covers nothing; the absolute value lets
    // mirrored nodes count.
    const float area = std::abs(matrix.X.x * matrix.Y.y - matrix.X.y * matrix.Y.x);
    return area > SmallestArea && !localRect.IsEmpty() && localRect.Contains(node.ToLocal(point));
}

}  // namespace engine
