/*
 * Shows a chapter's progress as difficulty tabs, a play button, and hints for what is locked.
 * Construct must come first, as it stores the services and builds the animation object; Reset then
 * clears a reused panel and InitPanel fills it. Tab changes pass through ChangeTabTo, which leaves
 * the drawing to ShowTabPage. The Animate methods first put the panel back to how it looked before
 * the win, then play forward.
 */
#include "meta/map/ChapterDifficultyPanel.h"

#include "app/audio/AudioAssistant.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "meta/map/MapScroller.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "meta/topbar/TopBarPanelController.h"

namespace pawlora {

static const RegisterComponent<ChapterDifficultyPanel> registerChapterDifficultyPanel{"ChapterDifficultyPanel"};

void ChapterDifficultyPanel::Describe(Fields& fields) {
    _view.Describe(fields);
    fields("openLevelSound", _openLevelSound);
    fields("changeTabSound", _changeTabSound);
}

void ChapterDifficultyPanel::Construct(ChapterAnimationData& animationData, PawloraLevelDataUtility& levels,
                                       LevelInfoContentManager& labels, PreGameplayHelper& preGameplay,
                                       MapScroller& scroller, TopBarPanelController& topBar) {
    _animationData = &animationData;
    _levels = &levels;
    _labels = &labels;
    _preGameplay = &preGameplay;
    _scroller = &scroller;
    // The animation keeps references to the view and the settings instead of copies, so both must
    // outlive it.
    _animation.emplace(_view, animationData, topBar.GetAnimalChestTopBarPresenter());

    _view.PlayButton->Clicked.Subscribe(*this, &ChapterDifficultyPanel::PlayLevel);
    for (int tab = 0; tab < _view.TabCount(); ++tab) {
        _view.Selector(tab).TabButton().Clicked.Subscribe(*this, [this, tab] { OnTabClicked(tab); });
    }
}

bool ChapterDifficultyPanel::IsTutorial() const {
    return _progress.Chapter == ChapterData::Tutorial;
}

void ChapterDifficultyPanel::Reset() {
    // Running tweens are stopped before the scales are reset, or they would write over them on the
    // next frame.
    _showSequence.Kill();
    _punch.Kill();
    _progress = {};
    _currentTab = NoTab;
    _isLevelPanelShown = false;

    SetPanelVisible(false);
    _view.LevelPanel->SetScale(0);
    _view.PlayButtonNode().SetScale(0);
    _view.ShowCompleted(false);
    _view.CompletedStamp->SetScale(1);
    _view.CompletedLabel->SetScale(1);
    _view.TabArrows->SetActive(true);
    for (const auto& arrow : _view.TabArrows->Children()) arrow->SetScale(1);
    // Brings back the tabs that InitPanel hides for a tutorial, since the same panel may show
    // another chapter next.
    for (int tab = 0; tab < _view.TabCount(); ++tab) _view.Selector(tab).Show();
}

void ChapterDifficultyPanel::InitPanel(const std::string& chapterName, const LevelData& progress, int amountOfLevels) {
    _progress = progress;
    // Without this, ChangeTabTo would take an equal index for the tab already shown and leave the
    // page undrawn. It also keeps the first tab silent.
    _currentTab = NoTab;
    _firstLevelOnChapter = 0;
    if (IsTutorial()) {
        _view.TabArrows->SetActive(false);
        for (int tab = 1; tab < _view.TabCount(); ++tab) _view.Selector(tab).Hide();
    } else {
        const int shownNumber = _labels->GetDisplayLevelNumber(_levels->GetGlobalLevelNumber(progress));
        // The offset from a number within the chapter to the number shown. If level 4 is shown as
        // 24 the offset is 20, and a chapter of 15 levels reads "21 - 35". A tutorial keeps 0 and
        // counts from 1.
        _firstLevelOnChapter = shownNumber - progress.LevelNumber;
    }

    _view.ChapterName->SetIDS(chapterName);
    _view.ChapterName->SetParameters({std::to_string(progress.Chapter)});
    ShowLevelNumber(progress.LevelNumber);
    ShowLevelRange(amountOfLevels);
    // Marks the tabs before ChangeTabTo draws the current one, because this pass locks the current
    // tab too.
    ShowTabImages(CurrentGroupIndex());
    ChangeTabTo(IsTutorial() ? 0 : CurrentGroupIndex());
}

void ChapterDifficultyPanel::ActivateLevelPanel(bool isActive, bool isInstant, bool withSound) {
    constexpr float Duration = 0.5f;
    // Stores the new state and leaves if it is the old one, so repeated calls do not restart the
    // animation.
    if (std::exchange(_isLevelPanelShown, isActive) == isActive) return;
    _showSequence.Kill();
    _punch.Kill(true);
    if (isInstant) {
        // The flag turns into a scale of 1 or 0.
        _view.LevelPanel->SetScale(isActive);
        _view.PlayButtonNode().SetScale(isActive);
    } else {
        _showSequence = _animation->AnimateLevelPanelActivation(Duration, isActive, withSound);
    }
}

void ChapterDifficultyPanel::ChangeTabTo(int index) {
    // Not std::clamp, whose result is undefined when the upper bound is below the lower. With no
    // tabs the bound is -1, this gives 0, and the next line returns.
    const int tab = std::max(0, std::min(index, _view.TabCount() - 1));
    if (_view.TabCount() == 0 || tab == _currentTab) return;
    ShowTabPage(tab, CurrentGroupIndex());
    // The first page after a reset or InitPanel appears without sound or punch.
    if (std::exchange(_currentTab, tab) == NoTab) return;

    AudioAssistant::Shot(_changeTabSound);
    _punch.Kill(true);
    const auto& [scale, duration, vibration] = _animationData->ChangeTab;
    if (_isLevelPanelShown) _punch = PunchScale(_view.LevelPanel, Vec2(scale), duration, vibration, 1);
}

void ChapterDifficultyPanel::OnTabClicked(int tab) {
    _view.Selector(tab).Bounce();
    ChangeTabTo(tab);
    _scroller->SetMapOn(_progress, true);
}

void ChapterDifficultyPanel::PlayLevel() {
    // A tap that the limiter turns down is dropped before the sound and the window.
    if (!_playTaps.TryPass()) return;
    AudioAssistant::Shot(_openLevelSound);
    _preGameplay->OpenPreGamePlayWindowFor(_progress);
}

void ChapterDifficultyPanel::ShowTabImages(int groupIndex) {
    for (int tab = 0; tab < _view.TabCount(); ++tab) {
        tab < groupIndex ? _view.Selector(tab).Complete() : _view.Selector(tab).Lock();
    }
}

void ChapterDifficultyPanel::ShowTabPage(int tab, int groupIndex) {
    // A show sequence still running would keep scaling the play button, so it is finished before
    // the scale is set to 1.
    _showSequence.Complete();
    _view.IndicatorArrow->SetAnchoredPosition(_view.DifficultyItems[tab].ArrowPosition);
    _view.PlayButtonNode().SetScale(1);
    // The page shows one of three things. With group 2 current, tab 1 shows the completed mark,
    // tab 2 the play button and tab 3 the hint.
    _view.PlayButtonNode().SetActive(tab == groupIndex);
    _view.ShowCompleted(tab < groupIndex);
    _view.TabDescription->GetNode().SetActive(tab > groupIndex);

    MapDifficultySelector& selector = _view.Selector(tab);
    if (tab < groupIndex) return selector.Complete();
    if (tab == groupIndex) return selector.Activate();
    selector.Lock();
    // The first tab gets this far when the current group index is below 0, so its hint names the
    // previous island and not a previous tab.
    if (tab == 0) {
        ShowHint("IDS_FINISH_PREVIOUS_ISLAND");
    } else {
        ShowHint("IDS_FINISH_DIFFICULTY_MODE_FIRST", _view.Selector(tab - 1).Ids());
    }
}

void ChapterDifficultyPanel::ShowHint(std::string_view ids, std::string parameter) {
    _view.TabDescription->SetIDS(ids);
    _view.TabDescription->SetParameters({std::move(parameter)});
}

void ChapterDifficultyPanel::ShowLevelNumber(int levelNumber) {
    _view.PlayLevel->SetIDS(LevelIds());
    // Takes a number within the chapter and adds the offset: level 4 with an offset of 20 is shown
    // as 24.
    _view.PlayLevel->SetParameters({std::to_string(_firstLevelOnChapter + levelNumber)});
}

void ChapterDifficultyPanel::ShowLevelRange(int amountOfLevels) {
    _view.ChapterLevels->SetIDS(LevelIds());
    _view.ChapterLevels->SetParameters(
        {fmt::format("{} - {}", _firstLevelOnChapter + 1, _firstLevelOnChapter + amountOfLevels)});
}

const char* ChapterDifficultyPanel::LevelIds() const {
    return IsTutorial() ? LevelInfoContentManager::IDS_LESSON : LevelInfoContentManager::IDS_LEVEL;
}

Sequence ChapterDifficultyPanel::AnimateDifficultyGroupCompleted() {
    // The setup waits until the sequence plays, but the animation is built now, with the tab index
    // of this moment. The progress must therefore already stand at the new group.
    return Sequence(*this)
        .AppendCallback([this] { SetUpForDifficultyGroupCompleted(); })
        .Append(_animation->AnimateDifficultyGroupCompleted(CurrentGroupIndex() - 1));
}

// The panel as it was before the group's last level was won.
void ChapterDifficultyPanel::SetUpForDifficultyGroupCompleted() {
    // If the panel was hidden this starts its show sequence, which ShowTabPage below completes at
    // once.
    ActivateLevelPanel(true, false, false);
    // Steps back to the group just won: with group 2 current, tab 1 is shown.
    _currentTab = std::clamp(CurrentGroupIndex() - 1, 0, _view.TabCount() - 1);
    ShowTabImages(_currentTab);
    // The same index serves as tab and as current group, so the page is drawn with its play button
    // and without the completed mark.
    ShowTabPage(_currentTab, _currentTab);
}

Sequence ChapterDifficultyPanel::AnimateLevelCompleted() {
    const auto showWonLevel = [this] {
        UpdateTabPage();
        // The progress already points to the next level, so the one just won is a number lower.
        // The right number returns at TimeChangeLevelNumber, in the midst of the animation.
        ShowLevelNumber(_progress.LevelNumber - 1);
    };
    return Sequence(*this)
        .AppendCallback(showWonLevel)
        .Append(_animation->AnimateLevelCompleted())
        .InsertCallback(_animationData->LevelButton.TimeChangeLevelNumber,
                        [this] { ShowLevelNumber(_progress.LevelNumber); });
}

Sequence ChapterDifficultyPanel::AnimateUnlockingNextDifficultyGroup(float duration) {
    // The selector is looked up on the call and not when the sequence plays, so the progress must
    // already name the group to unlock, and a tab must exist for it.
    return _view.Selector(CurrentGroupIndex()).AnimateUnlocking(duration);
}

}  // namespace pawlora
