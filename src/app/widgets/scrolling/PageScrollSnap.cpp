/*
 * Brings the scroll view to rest on a page by tweening its normalised position. AddItem
 * recalculates where the pages lie; a release or GoToPage picks a page from those values and
 * MoveTo runs the tween. On completion the page is read back from the position and announced.
 */
#include "app/widgets/scrolling/PageScrollSnap.h"

#include "engine/ui/Layout.h"

namespace pawlora {

static const RegisterComponent<PageScrollSnap> registerPageScrollSnap{"PageScrollSnap"};

namespace {

constexpr float MOVE_THRESHOLD_PERCENT = 0.02f;
constexpr float SWIPE_THRESHOLD_PERCENT = 0.1f;
constexpr float CHANGE_SCREEN_ANIMATION_DURATION = 0.1f;

}  // namespace

void PageScrollSnap::AddItem(Node& item) {
    Node& container = Content().CreateChild("Container");
    container.SetSize(Viewport().Size());
    item.SetParent(container);
    RecalculatePageValues();
}

void PageScrollSnap::GoToPage(int pageX, int pageY, bool instantly) {
    // Both axes hold one value per page, so one limit serves both: with three pages, (5, -1)
    // becomes (2, 0).
    const int lastPage = static_cast<int>(_pageValues[0].size()) - 1;
    if (lastPage < 0) return;
    MoveTo(glm::clamp(glm::ivec2(pageX, pageY), 0, lastPage), instantly ? 0 : CHANGE_SCREEN_ANIMATION_DURATION);
}

void PageScrollSnap::OnBeginDrag(const Gesture& gesture) {
    // A move still running would pull against the finger.
    _move.Kill();
    ScrollView::OnBeginDrag(gesture);
}

void PageScrollSnap::OnEndDrag(const Gesture& gesture) {
    ScrollView::OnEndDrag(gesture);
    if (!_pageValues[0].empty())
        MoveTo(NearestPage({SwipeTarget(0), SwipeTarget(1)}), CHANGE_SCREEN_ANIMATION_DURATION);
    // SwipeTarget needs the release velocity, so the movement is stopped only after the page is
    // chosen.
    StopMovement();
}

void PageScrollSnap::RecalculatePageValues() {
    Layout::Rebuild(Content());
    const Rect content = Content().LocalRect();
    _pageValues = {};
    for (const auto& page : Content().Children()) {
        const Rect area = Rect::Around(page->LocalPosition(), page->Size());
        _pageValues[0].push_back(std::abs(area.Min.x - content.Min.x));
        _pageValues[1].push_back(std::abs(area.Max.y - content.Max.y));
    }
    for (std::vector<float>& values : _pageValues) {
        // Pages 400 wide in a row lie at 0, 400 and 800, which become 0, 0.5 and 1. On an axis
        // where they all line up the farthest is 0, and the check avoids dividing by it.
        const float farthest = std::ranges::max(values);
        for (float& value : values) value = farthest > 0 ? value / farthest : 0;
    }
}

glm::ivec2 PageScrollSnap::NearestPage(Vec2 position) const {
    const auto nearest = [&](int axis) {
        const std::vector<float>& values = _pageValues[axis];
        // Of two equally near pages the first wins: 0.25 between 0 and 0.5 gives page 0.
        return std::ranges::min_element(values, {}, [&](float value) { return std::abs(value - position[axis]); }) -
               values.begin();
    };
    return {nearest(0), nearest(1)};
}

/// A fast release goes on to the next page in its direction, however little the content has moved.
float PageScrollSnap::SwipeTarget(int axis) const {
    const float position = NormalizedPosition()[axis];
    const float velocity = Velocity()[axis];
    // The limit comes to a fifth of the viewport: 80 for a width of 400.
    const float minSwipeVelocity = Viewport().Size()[axis] * MOVE_THRESHOLD_PERCENT / SWIPE_THRESHOLD_PERCENT;
    if (std::abs(velocity) <= minSwipeVelocity) return position;

    float target = position;
    // The search relies on ascending values. With 0, 0.5 and 1 and a position of 0.6, a negative
    // velocity gives 1 and a positive one 0.5.
    for (const float value : _pageValues[axis]) {
        if (velocity < 0 && value > position) return value;
        if (velocity > 0 && value < position) target = value;
    }
    return target;
}

void PageScrollSnap::MoveTo(glm::ivec2 page, float seconds) {
    const Vec2 target(_pageValues[0][page.x], _pageValues[1][page.y]);
    _move.Kill();
    _move = TweenValue(*this, NormalizedPosition(), target, seconds, [this](Vec2 position) {
                SetNormalizedPosition(position);
            }).OnComplete([this] { OnPageChangeEnd(); });
    if (seconds == 0) _move.Complete();
}

void PageScrollSnap::OnPageChangeEnd() {
    // In a single row all y values are 0, so the page read back has y 0 whatever GoToPage was
    // given.
    _currentPage = NearestPage(NormalizedPosition());
    OnPageChanged.Invoke(_currentPage);
}

}  // namespace pawlora
