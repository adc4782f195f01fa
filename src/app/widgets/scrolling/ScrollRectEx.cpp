/*
 * Chooses at the start of a drag whether this view or the drag handlers above it get the gesture,
 * and keeps to that choice until the drag ends. MirrorRect instead copies another view's
 * normalized position in its late update.
 */
#include "app/widgets/scrolling/ScrollRectEx.h"

namespace pawlora {

static const RegisterComponent<ScrollRectEx> registerScrollRectEx{"ScrollRectEx"};
static const RegisterComponent<MirrorRect> registerMirrorRect{"MirrorRect"};

void ScrollRectEx::OnPotentialDrag(const Gesture& gesture) {
    // The direction is not known yet, so both sides prepare for the drag.
    PassToAncestors(&IDragHandler::OnPotentialDrag, gesture);
    ScrollView::OnPotentialDrag(gesture);
}

void ScrollRectEx::OnBeginDrag(const Gesture& gesture) {
    OnBeginDragAction.Invoke();
    const Vec2 movement = glm::abs(gesture.Delta);
    // A view that scrolls only vertically routes a delta of (8, 3), since 8 > 3, and keeps (3, 8)
    // or an equal (5, 5).
    _routeToParent = (!IsHorizontal() && movement.x > movement.y) || (!IsVertical() && movement.y > movement.x);
    if (_routeToParent) return PassToAncestors(&IDragHandler::OnBeginDrag, gesture);
    ScrollView::OnBeginDrag(gesture);
}

void ScrollRectEx::OnDrag(const Gesture& gesture) {
    if (_routeToParent) return PassToAncestors(&IDragHandler::OnDrag, gesture);
    ScrollView::OnDrag(gesture);
}

void ScrollRectEx::OnEndDrag(const Gesture& gesture) {
    if (std::exchange(_routeToParent, false)) {
        PassToAncestors(&IDragHandler::OnEndDrag, gesture);
    } else {
        ScrollView::OnEndDrag(gesture);
    }
    OnEndDragAction.Invoke();
}

void ScrollRectEx::PassToAncestors(void (IDragHandler::*handler)(const Gesture&), const Gesture& gesture) const {
    // Begins at the parent, or this view would call itself; running handlers further up are called
    // too, not just the nearest.
    for (const Node* ancestor = GetNode().Parent(); ancestor; ancestor = ancestor->Parent()) {
        for (const auto& component : ancestor->Components()) {
            auto* scroller = dynamic_cast<IDragHandler*>(component.get());
            if (scroller && component->IsRunning()) (scroller->*handler)(gesture);
        }
    }
}

void MirrorRect::LateUpdate() {
    if (Other) GetNode().Get<ScrollView>()->SetNormalizedPosition(Other->NormalizedPosition());
}

}  // namespace pawlora
