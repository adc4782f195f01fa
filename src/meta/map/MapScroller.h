#pragma once

#include "app/widgets/scrolling/PooledScrollRect.h"
#include "meta/map/Chapter.h"

namespace pawlora {

/// The column of islands. It comes to rest on one of them, and that one shows its level panel.
class MapScroller final : public PooledScrollRect<ChapterMapData, Chapter> {
public:
    /// Off while a sequence moves the map and shows the panels itself.
    bool IsUsingMapPositionForUpdatingDifficultyPanel = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ScrollMoved() override;

    void ShowChapters(std::vector<ChapterMapData> chapters);
    void SetMapOn(const LevelData& level, bool animate) { SnapTo(level.Chapter - 1, animate); }
    void SnapTo(int chapterId, bool animate);
    /// To the island that the last drag was heading for.
    void SnapToNearest(bool animate);
    Tween AnimateMovingMapTo(int chapterId, float duration);

    /// Absent for a chapter too far off to have an element. The answer counts as the one whose panel is shown.
    Ref<Chapter> GetChapterWithId(int id);
    /// Never the "coming soon" island.
    int GetCenteredChapterIndex(float contentY) const;

private:
    Node& Content() const { return ScrollRect().Content(); }
    float RestingY(int chapterId) const { return -ElementSize * chapterId; }
    void OnBeginDrag();
    void OnEndDrag();
    void UpdateDifficultyPanels();
    void ShowPanelOf(int id);

    float _baseSwipeDuration = 0.002f;
    float _swipeOvershoot = 1.05f;
    float _swipeSensitivity = 1;

    Ref<Chapter> _shownChapter;
    RoutineHandle _delayedPanelDisplay;
    Tween _snapping;
    float _lastVelocity = 0;
    bool _isDragging = false;
    bool _hasFirstScrollPassed = false;
};

}  // namespace pawlora
