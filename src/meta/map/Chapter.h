#pragma once

#include "app/widgets/scrolling/PooledScrollRect.h"
#include "meta/map/ChapterDifficultyPanel.h"
#include "meta/map/MapModel.h"

namespace pawlora {

/// The stepping stones that lead to an island from the one below.
class ChapterPath final : public Component {
public:
    void SetActive(bool active) { GetNode().SetActive(active); }
    /// Shows the stones one after another.
    Sequence AnimatePath(float duration);
};

/// An element of the map. It is set up anew for whichever island has scrolled into view.
class Chapter final : public PooledScrollRectElement<ChapterMapData> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Setup(int placement, const std::vector<ChapterMapData>& allData) override;

    int ChapterId() const { return _data.ChapterIndex; }
    bool IsTutorial() const { return _panel->IsTutorial(); }
    bool IsNextDifficultyGroupAvailableForUnlock() const;

    /// Under clouds, with no path and no panel.
    void SetupLockedChapter();
    void ActivateChapterDifficultyPanel(bool isActive, bool isInstant = false, bool withSound = false) {
        _panel->ActivateLevelPanel(isActive, isInstant, withSound);
    }
    void UpdateTabPage();

    Sequence AnimateDifficultyGroupCompleted() { return _panel->AnimateDifficultyGroupCompleted(); }
    Sequence AnimateLevelCompleted() { return _panel->AnimateLevelCompleted(); }
    Sequence AnimateUnlockingNextDifficultyGroup(float duration) {
        return _panel->AnimateUnlockingNextDifficultyGroup(duration);
    }
    Sequence AnimateClearingClouds(float duration);
    Sequence AnimatePath(float duration);
    Sequence AnimateShowDifficulties(float duration);

private:
    struct ChapterSide {
        Ref<Node> Clouds;
        Ref<ChapterPath> Path;

        void Describe(Fields& fields);
    };

    bool IsOnLeftSide() const { return ChapterId() % 2 != 0; }
    const ChapterSide& Side() const { return IsOnLeftSide() ? _leftSide : _rightSide; }
    void HideCloudsAndPaths();
    void PlaceIsland();
    void SetupUnlockedChapter();

    Ref<Image> _island;
    Ref<ChapterDifficultyPanel> _panel;
    ChapterSide _leftSide;
    ChapterSide _rightSide;
    Ref<Node> _comingSoonPanel;
    SoundName _pathSound;

    ChapterMapData _data;
    Vec2 _islandStart{0};
    Vec2 _panelStart{0};
};

}  // namespace pawlora
