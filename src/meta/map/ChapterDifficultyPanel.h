#pragma once

#include "contracts/LevelData.h"
#include "engine/core/RateLimit.h"
#include "meta/map/ChapterDifficultyGroupAnimation.h"

namespace pawlora {

class LevelInfoContentManager;
class MapScroller;
class PawloraLevelDataUtility;
class PreGameplayHelper;
class TopBarPanelController;

/// Beside an island: a tab for each difficulty group, and a page that offers the chapter's current level.
class ChapterDifficultyPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ChapterAnimationData& animationData, PawloraLevelDataUtility& levels,
                   LevelInfoContentManager& labels, PreGameplayHelper& preGameplay, MapScroller& scroller,
                   TopBarPanelController& topBar);

    /// Hides the panel and wipes off all that another chapter and its animations have left on it.
    void Reset();
    void InitPanel(const std::string& chapterName, const LevelData& progress, int amountOfLevels);
    void SetPanelVisible(bool visible) { _view.Canvas->SetActive(visible); }
    void ActivateLevelPanel(bool isActive, bool isInstant, bool withSound);
    void ChangeTabTo(int index);
    /// Turns to the group that the player has reached.
    void UpdateTabPage() { ChangeTabTo(CurrentGroupIndex()); }
    bool IsTutorial() const;

    Sequence AnimateShowDifficulties(float duration) { return _animation->AnimateShowDifficulties(duration); }
    Sequence AnimateDifficultyGroupCompleted();
    Sequence AnimateLevelCompleted();
    Sequence AnimateUnlockingNextDifficultyGroup(float duration);

private:
    static constexpr int NoTab = -1;

    /// -1 in a locked chapter, and past the last tab in a finished one.
    int CurrentGroupIndex() const { return _progress.DifficultyGroup - 1; }
    void OnTabClicked(int tab);
    void PlayLevel();
    void ShowTabImages(int groupIndex);
    void ShowTabPage(int tab, int groupIndex);
    void ShowHint(std::string_view ids, std::string parameter = {});
    void ShowLevelNumber(int levelNumber);
    void ShowLevelRange(int amountOfLevels);
    const char* LevelIds() const;
    void SetUpForDifficultyGroupCompleted();

    ChapterDifficultyPanelView _view;
    SoundName _openLevelSound;
    SoundName _changeTabSound;

    const ChapterAnimationData* _animationData = nullptr;
    PawloraLevelDataUtility* _levels = nullptr;
    LevelInfoContentManager* _labels = nullptr;
    PreGameplayHelper* _preGameplay = nullptr;
    MapScroller* _scroller = nullptr;
    std::optional<ChapterDifficultyGroupAnimation> _animation;

    LevelData _progress;
    /// Added to a level's number within its group to get the number that the player sees.
    int _firstLevelOnChapter = 0;
    int _currentTab = NoTab;
    bool _isLevelPanelShown = false;
    Tween _showSequence;
    Tween _punch;
    Throttle _playTaps{0.3f};
};

}  // namespace pawlora
