#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float SpeedKept = 0.135f;
constexpr float SlowestGlide = 5;
/// The rates, per second, at which the edge pulls content back and at which the measured speed follows the finger.
constexpr float SpringRate = 14;
constexpr float SpeedTracking = 15;
constexpr float WheelSpeed = 1300;

/// How far the content follows a finger that has pulled it past its edge: ever less, and never a whole viewport.
Vec2 RubberBand(Vec2 overshoot, Vec2 viewport) {
    const Vec2 pull = overshoot * 0.55f;
    return pull * viewport / glm::max(glm::abs(pull) + viewport, 1.0f);
}

const RegisterComponent<ScrollView> registerScrollView{"ScrollView"};

}  // namespace

void ScrollView::Describe(Fields& fields) {
    TouchTarget::Describe(fields);
    fields("content", _content);
    fields("horizontal", _horizontal);
    _vertical = !_horizontal;
    fields("vertical", _vertical);
    fields("movement", Movement);
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Vec2 anchor = _content->LocalPosition() - _content->AnchoredPosition();
    // Content smaller than the viewport rests against the side that its pivot is on.
    const Vec2 size = glm::max(_content->Size() * _content->Scale(), view.Size());
    const Vec2 max = view.Min + size * _content->Pivot() - anchor;
    return {max - (size - view.Size()), max};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (Movement == ScrollMovement::Unrestricted) return Vec2(0);
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.Min, travel.Max)) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    Vec2 position = travel.Max - _content->AnchoredPosition();
    for (int axis : {0, 1}) position[axis] = travel.Size()[axis] > 0 ? position[axis] / travel.Size()[axis] : 0;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect travel = Travel();
    _content->SetAnchoredPosition(
        glm::mix(_content->AnchoredPosition(), travel.Max - travel.Size() * position, Axes()));
    StopMovement();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    const Vec2 length = glm::abs(direction);
    return (_horizontal && length.x >= length.y) || (_vertical && length.y >= length.x);
}

void ScrollView::OnBeginDrag(const Gesture&) {
    _dragging = true;
    _dragOrigin = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const Gesture& gesture) {
    if (!_dragging) return;
    const Vec2 pulled = Viewport().ToLocal(gesture.Position) - Viewport().ToLocal(gesture.PressPosition);
    const Vec2 position = _dragOrigin + pulled * Axes();
    const Vec2 overshoot = Overshoot(position);
    _content->SetAnchoredPosition(position - overshoot + RubberBand(overshoot, Viewport().Size()));
}

void ScrollView::OnEndDrag(const Gesture&) {
    _dragging = false;
}

// A notch is a flick, so that whatever snaps after a drag snaps after the wheel too.
void ScrollView::OnWheel(Vec2 notches) {
    const Vec2 velocity = _velocity - notches * WheelSpeed * Axes();
    OnBeginDrag({});
    _velocity = velocity;
    OnEndDrag({});
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_dragging) {
        Glide(seconds);
    } else if (_lastPosition && seconds > 0) {
        const Vec2 speed = (_content->AnchoredPosition() - *_lastPosition) / seconds;
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * SpeedTracking));
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) Scrolled.Invoke(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    if (glm::length(_velocity) < SlowestGlide) StopMovement();
    Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    const float slack = std::exp(-SpringRate * seconds);
    for (int axis : {0, 1}) {
        const float stretch = std::abs(overshoot[axis]) > 0.5f ? overshoot[axis] * slack : 0;
        position[axis] += stretch - overshoot[axis];
        _velocity[axis] *= overshoot[axis] == 0 ? std::pow(SpeedKept, seconds) : slack * slack;
    }
    if (position != _content->AnchoredPosition()) _content->SetAnchoredPosition(position);
}

}  // namespace engine
