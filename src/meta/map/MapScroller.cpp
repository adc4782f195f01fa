/*
 * Scrolls the map, snaps it to an island after a drag and keeps the difficulty panel on the
 * centred one. Every scroll movement passes through ScrollMoved, which compares the centred island
 * with _shownChapter and changes panels when they differ. GetChapterWithId sets _shownChapter with
 * each lookup, so a call from outside also affects that comparison.
 */
#include "meta/map/MapScroller.h"

#include "app/widgets/scrolling/ScrollRectEx.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<MapScroller> registerMapScroller{"MapScroller"};

void MapScroller::Describe(Fields& fields) {
    PooledScrollRect::Describe(fields);
    fields("baseSwipeDuration", _baseSwipeDuration);
    fields("swipeOvershoot", _swipeOvershoot);
    fields("swipeSensitivity", _swipeSensitivity);
}

void MapScroller::OnCreate() {
    const Ref<ScrollRectEx> view = GetNode().Get<ScrollRectEx>();
    view->OnBeginDragAction.Subscribe(*this, &MapScroller::OnBeginDrag);
    view->OnEndDragAction.Subscribe(*this, &MapScroller::OnEndDrag);
}

void MapScroller::ShowChapters(std::vector<ChapterMapData> chapters) {
    SetEnabled(false);
    ScrollListData = std::move(chapters);
    SetEnabled(true);
}

void MapScroller::ScrollMoved() {
    // A finger on the map wins over any tween that is still moving the content.
    if (_isDragging) KillTweens(Content());
    PooledScrollRect::ScrollMoved();
    // The first movement only sets the flag and shows no panel. The exchange stands first in the
    // condition, so it takes effect even while position updates are off.
    if (std::exchange(_hasFirstScrollPassed, true) && IsUsingMapPositionForUpdatingDifficultyPanel) {
        UpdateDifficultyPanels();
    }
}

void MapScroller::UpdateDifficultyPanels() {
    constexpr float PanelDelay = 0.6f;
    const int centred = GetCenteredChapterIndex(Content().AnchoredPosition().y);
    if (!_shownChapter || _shownChapter->ChapterId() == centred) {
        // A delayed display still pending is left to finish, so the panel does not open early.
        if (_delayedPanelDisplay.IsDone()) ShowPanelOf(centred);
        return;
    }
    _shownChapter->ActivateChapterDifficultyPanel(false);
    // Called for its side effect: the centred island becomes _shownChapter, and further movements
    // over it no longer restart the delay.
    GetChapterWithId(centred);
    _delayedPanelDisplay.Stop();
    // The id is captured, not the element, since the pool may give the element to another island
    // before the delay ends.
    _delayedPanelDisplay = After(PanelDelay, [this, centred] { ShowPanelOf(centred); });
}

void MapScroller::ShowPanelOf(int id) {
    if (const Ref<Chapter> chapter = GetChapterWithId(id)) chapter->ActivateChapterDifficultyPanel(true);
}

// The content moves down, to negative y, as higher chapters come into view. With elements of 1000,
// -1400 gives id 1 and -1500 gives id 2. The "coming soon" entry can't be centred: four elements
// allow ids 0 to 2.
int MapScroller::GetCenteredChapterIndex(float contentY) const {
    const int topChapter = std::max(0, TotalNumElements() - 2);
    return std::clamp<float>(-std::ceil(contentY / ElementSize - 0.5f), 0, topChapter);
}

// Returns null when the island is not among the active elements, and _shownChapter is then null
// too.
Ref<Chapter> MapScroller::GetChapterWithId(int id) {
    const std::vector<Ref<Chapter>> elements = ActiveElements();
    const auto found = std::ranges::find(elements, id, &Chapter::ChapterId);
    return _shownChapter = found == elements.end() ? nullptr : *found;
}

void MapScroller::OnBeginDrag() {
    _lastVelocity = 0;
    _isDragging = true;
    _snapping.Kill();
    ScrollRect().StopMovement();
    ScrollRect().Movement = ScrollMovement::Elastic;
}

void MapScroller::OnEndDrag() {
    _isDragging = false;
    // The velocity is read before the movement is stopped.
    _lastVelocity = ScrollRect().Velocity().y;
    ScrollRect().StopMovement();
    // Without limits, the snap can overshoot at either end of the map and not be pulled back.
    ScrollRect().Movement = ScrollMovement::Unrestricted;
    SnapToNearest(true);
}

void MapScroller::SnapToNearest(bool animate) {
    // The speed is added to the position, so a flick reaches further. With elements of 1000 and a
    // sensitivity of 0.2, a speed of -3000 at -1000 aims at -1600, which is id 2 instead of 1.
    SnapTo(GetCenteredChapterIndex(Content().AnchoredPosition().y + _lastVelocity * _swipeSensitivity), animate);
}

void MapScroller::SnapTo(int chapterId, bool animate) {
    _snapping.Kill();
    const Vec2 position = Content().AnchoredPosition();
    if (!animate) {
        Content().SetAnchoredPosition({position.x, RestingY(chapterId)});
        return ScrollMoved();
    }
    const float distance = std::abs(RestingY(chapterId) - position.y);
    // The time grows with the distance but is never below 0.4: 1000 at a base of 0.002 gives 2 *
    // 0.4 = 0.8.
    _snapping = AnimateMovingMapTo(chapterId, std::clamp(distance * _baseSwipeDuration, 1.0f, 3000.0f) * 0.4f)
                    .Ease(Ease::OutBack, _swipeOvershoot)
                    .OnComplete([this] { ScrollRect().StopMovement(); });
}

Tween MapScroller::AnimateMovingMapTo(int chapterId, float duration) {
    return AnchoredMoveYTo(Content(), RestingY(chapterId), duration);
}

}  // namespace pawlora
