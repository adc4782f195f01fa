#include "engine/ui/Carousel.h"

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A release faster than this, in units a second, goes on to the next item however short the drag was.
constexpr float FlickSpeed = 500;
constexpr float SpeedTracking = 20;
/// How much of a pull past either end the row follows.
constexpr float EndResistance = 0.25f;

const RegisterComponent<Carousel> registerCarousel{"Carousel"};

}  // namespace

void Carousel::Describe(Fields& fields) {
    TouchTarget::Describe(fields);
    fields("itemWidth", _itemWidth);
    fields("snapSeconds", _snapSeconds);
}

void Carousel::SetCount(int count) {
    _count = count;
    if (_selected != Clamped(_selected)) ScrollTo(_selected);
}

void Carousel::ScrollTo(int index, float seconds) {
    _motion.End();
    _selected = Clamped(index);
    _motion.StartRoutine(SlideToSelected(seconds));
    ItemSelected.Invoke(_selected);
}

Routine Carousel::SlideToSelected(float seconds) {
    // A jump shows the item in this frame, whatever it costs; a slide first has what it will pass made ready.
    std::function<bool()> isReady = seconds > 0 ? PrepareSlide(_position, _selected) : nullptr;
    // Waited for here, not in a routine of its own that would hold what was made ready after a later turn lets it go.
    for (float waited = 0; isReady && !isReady() && waited < PageTimes::LongestWait; waited += Time::UnscaledDelta())
        co_yield NextFrame;
    const float from = _position;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        MoveTo(Lerp<float>(_selected, from, std::pow(1 - elapsed / seconds, 3.0f)));
        co_yield NextFrame;
    }
    MoveTo(_selected);
    isReady = nullptr;
    CameToRest(_selected);
}

void Carousel::MoveTo(float position) {
    _position = position;
    Moved.Invoke(position);
}

bool Carousel::WantsDrag(Vec2 direction) const {
    return _count > 0 && std::abs(direction.x) >= std::abs(direction.y);
}

void Carousel::OnBeginDrag(const Gesture& gesture) {
    _motion.End();
    _dragOrigin = _position;
    _dragPreparations = {};
    PrepareNeighbourUncovered(-gesture.Delta.x);
    _motion.StartRoutine(MeasureSpeed());
}

// Only the neighbour on the side that the finger uncovers: the other may never show, unless the finger turns back.
void Carousel::PrepareNeighbourUncovered(float towards) {
    if (towards == 0) return;
    std::function<bool()>& preparation = _dragPreparations[towards > 0 ? 1 : 0];
    if (preparation) return;
    preparation =
        PrepareSlide(_dragOrigin, Clamped(static_cast<int>(std::lround(_dragOrigin)) + (towards > 0 ? 1 : -1)));
    // Nothing to read: a harmless stand-in, so that this side is not asked again while the finger is down.
    if (!preparation) preparation = [] { return true; };
}

Routine Carousel::MeasureSpeed() {
    for (_speed = 0;;) {
        const float before = _position;
        co_yield NextFrame;
        const float seconds = Time::UnscaledDelta();
        if (seconds > 0) _speed = Lerp(_speed, (_position - before) / seconds, Clamp01(seconds * SpeedTracking));
    }
}

void Carousel::OnDrag(const Gesture& gesture) {
    const float pulled = GetNode().ToLocal(gesture.Position).x - GetNode().ToLocal(gesture.PressPosition).x;
    const float wanted = _dragOrigin - pulled / _itemWidth;
    MoveTo(Lerp(std::clamp<float>(wanted, 0, Clamped(_count)), wanted, EndResistance));
    PrepareNeighbourUncovered(_position - _dragOrigin);
}

void Carousel::OnEndDrag(const Gesture&) {
    float target = std::round(_position);
    if (std::abs(_speed) * _itemWidth > FlickSpeed) target = _speed > 0 ? std::ceil(_position) : std::floor(_position);
    ScrollTo(static_cast<int>(target), _snapSeconds);
    // The slide that settles the row holds what it passes by now.
    _dragPreparations = {};
}

}  // namespace engine
