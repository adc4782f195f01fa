#pragma once

#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

namespace engine {

/// A position along a row of items that the player drags sideways and that always comes to rest on one of them.
/// It moves no nodes: whoever shows the items follows `Moved`.
class Carousel : public TouchTarget, public IDragHandler {
public:
    /// Carries the position, in items: 1.5 is half way from the second to the third.
    Event<float> Moved;
    /// The item that a drag or a scroll is going to end on, as soon as that is known.
    Event<int> ItemSelected;

    int Count() const { return _count; }
    void SetCount(int count);
    float Position() const { return _position; }
    int SelectedIndex() const { return _selected; }
    /// The index is kept inside the row. Without a duration the row jumps there.
    void ScrollTo(int index, float seconds = 0);
    /// How far a finger travels to move the row by one item.
    void SetItemWidth(float width) { _itemWidth = width; }

    void Describe(Fields& fields) override;

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Gesture& gesture) override;
    void OnDrag(const Gesture& gesture) override;
    void OnEndDrag(const Gesture& gesture) override;

protected:
    float SnapSeconds() const { return _snapSeconds; }
    /// Asked as the row is about to slide from `from` to the item `to`, or as a finger begins to pull it that way.
    /// What it answers is kept until the row comes to rest or the finger lets go; a slide waits until it answers
    /// true, a few frames at most, while the item on show stays where it is. Empty: nothing to wait for.
    virtual std::function<bool()> PrepareSlide(float /*from*/, int /*to*/) { return {}; }
    /// The row has come to rest on the item, and what was made ready for its way is no longer kept.
    virtual void CameToRest(int /*index*/) {}

private:
    int Clamped(int index) const { return std::max(0, std::min(index, _count - 1)); }
    void MoveTo(float position);
    Routine SlideToSelected(float seconds);
    Routine MeasureSpeed();
    /// Has the neighbour of the item the drag began on, on that side (a sign), made ready once for the drag.
    void PrepareNeighbourUncovered(float towards);

    float _itemWidth = 400;
    float _snapSeconds = 0.35f;

    int _count = 0;
    int _selected = 0;
    float _position = 0;
    float _dragOrigin = 0;
    /// Of the dragged row, in items a second.
    float _speed = 0;
    /// For the items on either side that the finger has pulled into view, the one before and the one after.
    std::array<std::function<bool()>, 2> _dragPreparations;
    Lifetime _motion;
};

}  // namespace engine
