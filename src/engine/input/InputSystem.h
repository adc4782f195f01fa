#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

namespace engine {

struct PointerEvent;
struct WheelEvent;

/// The first finger, or the mouse, as it is in this frame.
struct PointerState {
    bool Began = false;
    /// True also in the frame of the press, however short the tap.
    bool Held = false;
    bool Ended = false;
    /// In the world; where it was last seen once it has lifted.
    Vec2 Position{0};
};

/// Turns the platform's input into state for polling, and routes presses, clicks and drags to the UI.
class InputSystem final : public Object {
public:
    /// How far a finger must travel before its press becomes a drag.
    static constexpr float DragThreshold = 20;

    /// The host asks for it once, before the first frame.
    static InputSystem& Get();
    InputSystem();

    const PointerState& Pointer() const { return _pointer; }
    /// The same after each of its events in this frame, oldest first, or as it stands in a frame without one. A frame
    /// that runs long may hold a whole swipe, which only these tell apart from a tap where it ended.
    std::span<const PointerState> PointerSteps() const;
    bool BackPressed() const { return _backPressed; }
    /// For an overlay that handles the back key itself: nothing after it sees the key in this frame.
    void ConsumeBackPress() { _backPressed = false; }
    /// Whether the pointer is down, or has just lifted, on something of the UI.
    bool IsPointerOverUi() const { return IsOverUi(_pointer); }
    /// The same for one of the steps.
    bool IsOverUi(const PointerState& step) const;

    /// While the UI is off nothing is routed to it, and switching it off ends the gestures under way.
    void SetUiEnabled(bool enabled);
    bool IsUiEnabled() const { return _uiEnabled; }
    /// Without multi-touch a second finger is ignored.
    void SetMultiTouch(bool enabled) { _multiTouch = enabled; }

    /// The interactable control that a tap at this world position would reach.
    Ref<Control> ControlAt(Vec2 point) const;
    /// Every control that a tap on its centre would reach, in tree order.
    std::vector<Ref<Control>> ReachableControls() const;

    /// A finger came down on this node, or on none.
    Event<Node*> Pressed;

private:
    struct Touch {
        int Id = 0;
        Gesture State;
        Ref<Node> Target;
        Ref<Control> PressedControl;
        Ref<IDragHandler> Dragged;
        bool HasTravelled = false;
    };

    void ReadInput();
    void Track(const PointerEvent& event);
    void Route(const PointerEvent& event);
    void Route(const WheelEvent& event);
    void Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 position);
    void BeginDrag(Touch& touch);
    void Release(Touch touch, bool mayClick);
    Node* TargetAt(Vec2 point) const;

    PointerState _pointer;
    std::vector<PointerState> _pointerSteps;
    std::optional<int> _pointerId;
    std::vector<Touch> _touches;
    bool _backPressed = false;
    bool _uiEnabled = true;
    bool _interrupted = false;
    bool _multiTouch = true;
};

}  // namespace engine
