#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

/// One finger's gesture so far, in world positions.
struct Gesture {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// The movement since the last event; for the beginning of a drag, since the press.
    Vec2 Delta{0};
};

/// Makes its node's whole rectangle catch touches, whether or not anything is drawn there. A touch goes to the topmost
/// target or raycast graphic under it, and from there up to the nearest ancestor that handles it.
class TouchTarget : public Component {
public:
    bool RaycastTarget = true;

    void Describe(Fields& fields) override;
};

/// Something the player presses or taps.
class Control : public TouchTarget {
public:
    void Describe(Fields& fields) override;

    /// False also inside a group that is not interactable. Such a control still swallows its touches.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    virtual void OnPointerDown(const Gesture&) {}
    /// The finger lifted, or its press turned into a drag of something else.
    virtual void OnPointerUp(const Gesture&) {}
    /// The finger lifted over the control that it had pressed.
    virtual void OnPointerClick(const Gesture&) {}

protected:
    bool IsInteractableSelf() const { return _interactable; }
    virtual void OnInteractableChanged() {}

private:
    bool _interactable = true;
};

/// For a component that can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A drag goes to the nearest handler that wants its direction, so a list scrolls inside a pager.
    virtual bool WantsDrag(Vec2 direction) const = 0;
    /// A finger came down on the handler or on something inside it.
    virtual void OnPotentialDrag(const Gesture&) {}
    virtual void OnBeginDrag(const Gesture&) {}
    virtual void OnDrag(const Gesture&) {}
    virtual void OnEndDrag(const Gesture&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}
};

/// For a component that rules over the touches of all that is at and below its node.
class ITouchFilter {
public:
    virtual ~ITouchFilter() = default;

    virtual bool CatchesTouches() const = 0;
    virtual bool AllowsInteraction() const = 0;
};

/// Whether the point lies in a rectangle of the node's own space. A node scaled down to nothing covers nothing.
bool Covers(const Node& node, const Rect& localRect, Vec2 point);

}  // namespace engine
