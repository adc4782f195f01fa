/*
 * Turns the platform's input events into a pointer state that can be polled and into calls on the
 * controls and drag handlers of the scene. At the input stage ReadInput hands each pointer event
 * first to Track, which follows a single finger for polling, and then to Route, which leads it
 * through Press, Move and Release. A Touch remembers the target and the control found at the
 * press, so later events of that finger go to them wherever it moves.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Picking.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The running handlers at and above a node, nearest first.
template <class Handler>
std::vector<Ref<Handler>> HandlersFrom(Node* node) {
    std::vector<Ref<Handler>> handlers;
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const Ref<Handler> handler = Ref<Component>(*component).As<Handler>();
            if (handler && component->IsRunning()) handlers.push_back(handler);
        }
    }
    return handlers;
}

Ref<Control> ControlOf(Node* target) {
    const std::vector<Ref<Control>> controls = HandlersFrom<Control>(target);
    // Only the nearest control counts. If it is not interactable, the press does not fall through
    // to a control further up.
    return !controls.empty() && controls.front()->IsInteractable() ? controls.front() : nullptr;
}

Ref<IDragHandler> DragHandlerOf(Node* target, Vec2 direction) {
    // A handler that refuses the direction leaves the drag to one further up.
    for (const Ref<IDragHandler>& handler : HandlersFrom<IDragHandler>(target)) {
        if (handler->WantsDrag(direction)) return handler;
    }
    return {};
}

/// The canvas fills the window, so a press beyond it is none that a player made: it and its finger's moves are dropped.
bool IsOnScreen(const PointerEvent& event) {
    return event.Phase != PointerPhase::Down || World::Current().Root().WorldRect().Contains(event.Position);
}

}  // namespace

InputSystem& InputSystem::Get() {
    return PerRun<InputSystem>();
}

InputSystem::InputSystem() {
    World::Current().On(Stage::Input).Subscribe(*this, &InputSystem::ReadInput);
}

std::span<const PointerState> InputSystem::PointerSteps() const {
    // A frame without pointer events still yields one step, the standing state, so a finger held
    // still is seen.
    return _pointerSteps.empty() ? std::span(&_pointer, 1) : std::span(_pointerSteps);
}

bool InputSystem::IsOverUi(const PointerState& step) const {
    return (step.Held || step.Ended) && PickTouchTarget(World::Current().Root(), step.Position);
}

void InputSystem::SetUiEnabled(bool enabled) {
    _uiEnabled = enabled;
    // Handlers call this, so the gestures are ended from the next frame's input, not from under their feet.
    if (!enabled) _interrupted = true;
}

Ref<Control> InputSystem::ControlAt(Vec2 point) const {
    return ControlOf(TargetAt(point));
}

std::vector<Ref<Control>> InputSystem::ReachableControls() const {
    Node& root = World::Current().Root();
    std::vector<Ref<Control>> controls = root.GetAllInChildren<Control>();
    std::erase_if(controls, [&](const Ref<Control>& control) {
        const Vec2 centre = control->GetNode().WorldRect().Center();
        // The hit test at the centre drops controls covered by something else or not interactable.
        // With the UI disabled it finds nothing, so the result is empty.
        return !control->IsRunning() || !root.WorldRect().Contains(centre) || ControlAt(centre) != control;
    });
    return controls;
}

void InputSystem::ReadInput() {
    if (std::exchange(_interrupted, false)) {
        // Released with clicks off, before this frame's events are read.
        for (const Touch& touch : std::exchange(_touches, {})) Release(touch, false);
    }
    const Input& input = Service<Input>();
    _backPressed = input.WasPressed(Key::Back);
    // Began and Ended last one frame, while Held carries over as long as a finger is tracked.
    _pointer = {.Held = _pointerId.has_value(), .Position = _pointer.Position};
    _pointerSteps.clear();
    for (const InputEvent& event : input.Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            if (!IsOnScreen(*pointer)) continue;
            // Tracked first, so that a handler called by Route that polls the pointer sees this
            // event already.
            Track(*pointer);
            Guarded(this, [&] { Route(*pointer); });
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            Route(*wheel);
        }
    }
}

void InputSystem::Track(const PointerEvent& event) {
    const bool begins = event.Phase == PointerPhase::Down && !_pointerId;
    if (begins) {
        _pointerId = event.Id;
        _pointer.Began = _pointer.Held = true;
    }
    // Other fingers are ignored until the tracked one lifts. With none tracked the empty id
    // matches nothing, which also drops the moves of a press that began off screen.
    if (_pointerId != event.Id) return;
    _pointer.Position = event.Position;
    const bool ends = event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel;
    if (ends) {
        _pointerId.reset();
        // A tap that goes down and up within one frame still reads as held in that frame; a press
        // from an earlier frame does not.
        _pointer.Held = _pointer.Began;
        _pointer.Ended = true;
    }
    _pointerSteps.push_back({.Began = begins, .Held = !ends, .Ended = ends, .Position = event.Position});
}

void InputSystem::Route(const PointerEvent& event) {
    if (event.Phase == PointerPhase::Down) return Press(event);
    const auto touch = std::ranges::find(_touches, event.Id, &Touch::Id);
    if (touch == _touches.end()) return;
    // A lift also moves the touch first, so the last stretch is dragged before the release.
    Move(*touch, event.Position);
    if (event.Phase == PointerPhase::Move) return;
    // A copy, because the erase invalidates the iterator.
    const Touch lifted = *touch;
    _touches.erase(touch);
    Release(lifted, event.Phase == PointerPhase::Up);
}

void InputSystem::Route(const WheelEvent& event) {
    if (!_touches.empty()) return;
    // The wheel shares the choice of handler with drags, its notches serving as the direction.
    if (const Ref<IDragHandler> handler = DragHandlerOf(TargetAt(event.Position), event.Notches)) {
        handler->OnWheel(event.Notches);
    }
}

void InputSystem::Press(const PointerEvent& event) {
    // A refused press leaves no Touch, so Route finds nothing for that finger's moves and lift
    // either.
    if (!_uiEnabled || (!_multiTouch && !_touches.empty())) return;
    Node* target = TargetAt(event.Position);
    const Touch touch{event.Id, {event.Position, event.Position}, target, ControlOf(target)};
    _touches.push_back(touch);
    Pressed.Invoke(target);
    // The target is read back from the touch, not from the raw pointer, because a Pressed listener
    // may have destroyed the node.
    for (const Ref<IDragHandler>& handler : HandlersFrom<IDragHandler>(touch.Target.Get())) {
        handler->OnPotentialDrag(touch.State);
    }
    if (touch.PressedControl) touch.PressedControl->OnPointerDown(touch.State);
}

void InputSystem::Move(Touch& touch, Vec2 position) {
    if (position == touch.State.Position) return;
    touch.State.Delta = position - touch.State.Position;
    touch.State.Position = position;
    // Measured from the press, not from the last position, so that slow movement adds up.
    if (!touch.HasTravelled && glm::distance(position, touch.State.PressPosition) >= DragThreshold) BeginDrag(touch);
    if (touch.Dragged) touch.Dragged->OnDrag(touch.State);
}

void InputSystem::BeginDrag(Touch& touch) {
    // The direction is judged once: if no handler wants it, this touch never drags.
    touch.HasTravelled = true;
    // Widened to the whole way since the press, so the first OnDrag loses nothing. With a
    // threshold of 10 and moves from 0 to 6 to 12, the Delta of 6 becomes 12.
    touch.State.Delta = touch.State.Position - touch.State.PressPosition;
    const Ref<IDragHandler> handler = DragHandlerOf(touch.Target.Get(), touch.State.Delta);
    if (!handler) return;
    if (touch.PressedControl && touch.PressedControl != handler) {
        // The drag takes the press away from the control, which is told the pointer is up and gets
        // no click later. A control that is itself the handler keeps its press.
        std::exchange(touch.PressedControl, nullptr)->OnPointerUp(touch.State);
    }
    const auto dragsIt = [&](const Touch& other) { return other.Dragged == handler; };
    // A handler follows one finger at a time; a second one on it drags nothing.
    if (std::ranges::any_of(_touches, dragsIt)) return;
    touch.Dragged = handler;
    handler->OnBeginDrag(touch.State);
}

void InputSystem::Release(Touch touch, bool mayClick) {
    const Ref<Control>& control = touch.PressedControl;
    // Decided before OnPointerUp, which may move or hide the control. The control is tested again
    // below, as that call may also have destroyed it.
    const bool clicked = mayClick && control && ControlAt(touch.State.Position) == control;
    if (control) control->OnPointerUp(touch.State);
    if (clicked && control) control->OnPointerClick(touch.State);
    if (touch.Dragged) touch.Dragged->OnEndDrag(touch.State);
}

Node* InputSystem::TargetAt(Vec2 point) const {
    // With the UI disabled, presses, the wheel and ControlAt all find nothing; IsOverUi picks
    // directly and still answers.
    return _uiEnabled ? PickTouchTarget(World::Current().Root(), point) : nullptr;
}

}  // namespace engine
