#pragma once

#include "contracts/Engine.h"
#include "engine/ui/ScrollView.h"

namespace pawlora {

/// A scroll view for use inside one of the other direction. It hears of every drag that starts on it, and hands those
/// that run across it to the scrollers round it.
class ScrollRectEx : public ScrollView {
public:
    bool WantsDrag(Vec2) const override { return true; }
    void OnPotentialDrag(const Gesture& gesture) override;
    void OnBeginDrag(const Gesture& gesture) override;
    void OnDrag(const Gesture& gesture) override;
    void OnEndDrag(const Gesture& gesture) override;

    Event<> OnBeginDragAction;
    Event<> OnEndDragAction;

private:
    void PassToAncestors(void (IDragHandler::*handler)(const Gesture&), const Gesture& gesture) const;

    bool _routeToParent = false;
};

/// Keeps the scroll view on its node at the position of another.
class MirrorRect : public Component {
public:
    void Describe(Fields& fields) override { fields("other", Other); }
    void LateUpdate() override;

    Ref<ScrollView> Other;
};

}  // namespace pawlora
