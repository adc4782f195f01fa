/*
 * Sets up the map at the start of a visit, then plays at most one of two sequences: a finished
 * difficulty group, with a voyage to the next chapter where one opens, or else a finished level.
 * The model's list has to be built first, since that decides which sequence is due and where the
 * map looks. Sequences are assembled before they play, so changes meant for the middle of one sit
 * in callbacks. Input goes off when a sequence is started and comes back in its last callback.
 * Quick play and a restarted level share the focusing step.
 */
#include "meta/map/MapController.h"

#include "app/config/PawloraAppDataUtility.h"
#include "app/scenes/ProjectScene.h"
#include "app/windows/NativeButtonHandler.h"
#include "contracts/SceneSignals.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorials/TutorialController.h"
#include "meta/map/MapAnimations.h"
#include "meta/map/MapScroller.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "meta/topbar/TopBarPanelController.h"
#include "meta/topbar/home/MetaHomeController.h"

namespace pawlora {
namespace {

constexpr float GroupUnlockDuration = 2;
constexpr float VoyageDuration = 3;
constexpr float TabsRevealDuration = 1;
constexpr float QuickPlayDelay = 0.73f;

}  // namespace

MapController::MapController(MapModel& model, MapScroller& scroller, MapAnimations& animations,
                             PawloraLevelDataUtility& levels, PreGameplayHelper& preGameplay,
                             PawloraAppDataUtility& appData, MetaHomeController& home, TutorialController& tutorials,
                             NativeButtonHandler& backButton, TopBarPanelController& topBar, SignalBus& signals)
    : _model(model),
      _scroller(scroller),
      _animations(animations),
      _levels(levels),
      _preGameplay(preGameplay),
      _appData(appData),
      _home(home),
      _tutorials(tutorials),
      _backButton(backButton),
      _topBar(topBar),
      _signals(signals) {
    signals.Subscribe<QuickPlaySignal>(*this, [this](const QuickPlaySignal& signal) { OnQuickPlay(signal.Level); });
    signals.Subscribe<ShowContextualTutorialSignal>(*this, &MapController::OnTutorialStarted);
    signals.Subscribe<CloseTemporaryWindowSignal>(*this, &MapController::OnTutorialEnded);
}

void MapController::Initialize() {
    InputSystem::Get().SetMultiTouch(false);
    // Building the list also fills in the model's completed ids and may move its focus. It reads
    // IsDifficultyGroupComplete to do so, so it must run before the flag is cleared on the next
    // line.
    _scroller.ShowChapters(_model.CreateChapterDataList());
    _levels.IsDifficultyGroupComplete = false;
    _scroller.SetMapOn(_model.ChapterToFocusMapOn, false);
    _signals.Fire(MoveToNextStepSignal{});
    // The haze begins halfway between two islands: if chapter 3 is the first unavailable one, at
    // 2.5 elements. An answer of -1 gives -1.5 elements, which hides it.
    _animations.PlaceGreyedOutMask(_scroller.ElementSize * (_model.GetFirstUnavailableChapterIndex() - 0.5f));
    // A key whose flight was cut short on the last visit is the player's all the same.
    _topBar.GetAnimalChestTopBarPresenter().UpdateStatus();
    PlayMapAnimations();
    if (std::exchange(_appData.IsLevelRestarted, false)) ReopenRestartedLevel();
}

// A login or a lost connection can take the map away in the middle of a sequence.
void MapController::Dispose() {
    // The input system is shared and outlives this controller, so input left off here would stay
    // off elsewhere.
    if (_isInputOff) SetUserInput(true);
}

void MapController::PlayMapAnimations() {
    // A finished group takes precedence over a finished level. Only the level's animation gives
    // way to an active tutorial.
    if (_model.CompletedDifficultyGroupChapterId != MapModel::None) {
        PlayDifficultyGroupCompleted(_model.CompletedDifficultyGroupChapterId);
    } else if (_model.CompletedLevelChapterId != MapModel::None && !_tutorials.IsTutorialActive()) {
        PlayLevelCompleted(_model.CompletedLevelChapterId);
    }
}

void MapController::PlayDifficultyGroupCompleted(int chapterId) {
    const Ref<Chapter> chapter = _scroller.GetChapterWithId(chapterId);
    if (!chapter) return;
    // The voyage scrolls the content, and the scroller would otherwise hide and show panels by
    // position in the middle of the sequence.
    _scroller.IsUsingMapPositionForUpdatingDifficultyPanel = false;
    SetUserInput(false);

    _currentSequence = Sequence(*this).Append(chapter->AnimateDifficultyGroupCompleted());
    if (chapter->IsNextDifficultyGroupAvailableForUnlock()) {
        _currentSequence.Append(chapter->AnimateUnlockingNextDifficultyGroup(GroupUnlockDuration));
    }
    // The old chapter's panel is put away before the map leaves it. Finishing the group on id 2
    // leads to the voyage to id 3.
    if (_model.IsGoingToUnlockNextChapter()) {
        _currentSequence.AppendCallback([chapter] { chapter->ActivateChapterDifficultyPanel(false); })
            .Append(AnimateUnlockingChapter(chapterId + 1));
    }
    _currentSequence.AppendCallback([this, chapter, chapterId] {
        // The voyage may have handed the element to another island.
        if (chapter->ChapterId() == chapterId) chapter->UpdateTabPage();
        SetUserInput(true);
        _scroller.IsUsingMapPositionForUpdatingDifficultyPanel = true;
    });
}

// The map, clouds, path and haze move together for 3 seconds, then the tabs appear for 1, and the
// panel opens last. If the island is not among the scroller's active elements, the voyage is empty
// and the caller's sequence just goes on.
Sequence MapController::AnimateUnlockingChapter(int chapterId) {
    Sequence voyage(*this);
    const Ref<Chapter> chapter = _scroller.GetChapterWithId(chapterId);
    if (!chapter) return voyage;
    // This runs while the sequence is being built, so the next island is already in its locked
    // state while the finished group is still playing.
    chapter->SetupLockedChapter();
    return voyage.Append(_scroller.AnimateMovingMapTo(chapterId, VoyageDuration))
        .Join(chapter->AnimateClearingClouds(VoyageDuration))
        .Join(chapter->AnimatePath(VoyageDuration))
        .Join(_animations.AnimateMovingGreyedOutMaskBy(_scroller.ElementSize, VoyageDuration))
        .Append(chapter->AnimateShowDifficulties(TabsRevealDuration))
        .AppendCallback([chapter] { chapter->ActivateChapterDifficultyPanel(true, false, true); });
}

void MapController::PlayLevelCompleted(int chapterId) {
    const Ref<Chapter> chapter = _scroller.GetChapterWithId(chapterId);
    if (!chapter) return;
    SetUserInput(false);
    chapter->ActivateChapterDifficultyPanel(true);
    // This sequence is not kept in _currentSequence, so a chest tutorial does not pause it.
    Sequence(*this).Append(chapter->AnimateLevelCompleted()).AppendCallback([this] { SetUserInput(true); });
}

void MapController::ReopenRestartedLevel() {
    _home.ChangePageTo(ProjectScene::MAP);
    FocusOn(_model.ChapterToFocusMapOn);
    _preGameplay.OpenPreGamePlayWindowFor(_model.ChapterToFocusMapOn);
}

void MapController::OnQuickPlay(const LevelData& level) {
    SetUserInput(false);
    FocusOn(level);
    // The level is captured by value, because the signal that it came from need not last through
    // the delay.
    After(QuickPlayDelay, [this, level] {
        SetUserInput(true);
        _preGameplay.OpenPreGamePlayWindowFor(level);
    });
}

void MapController::FocusOn(const LevelData& level) {
    _scroller.SetMapOn(level, false);
    // Level data counts chapters from 1 and the map's ids start at 0, so chapter 3 is id 2.
    if (const Ref<Chapter> chapter = _scroller.GetChapterWithId(level.Chapter - 1)) {
        chapter->ActivateChapterDifficultyPanel(true, true);
    }
}

// The first key has just landed, and the player is to open the chest before the map goes on.
void MapController::OnTutorialStarted(const ShowContextualTutorialSignal& tutorial) {
    if (tutorial.TutorialId != AnimalChestTopBarPresenter::ANIMAL_CHEST_TUTORIAL_ID) return;
    if (!_currentSequence.IsActive()) return;
    _currentSequence.Pause();
    _isPausedByTutorial = true;
    // Only the UI comes back on. The back button stays disabled and _isInputOff stays true, so
    // Dispose still restores both if the map closes during the pause.
    InputSystem::Get().SetUiEnabled(true);
}

void MapController::OnTutorialEnded() {
    // Closing a temporary window matters only after a pause made by OnTutorialStarted, and the
    // exchange lets each pause be undone once.
    if (!std::exchange(_isPausedByTutorial, false)) return;
    InputSystem::Get().SetUiEnabled(false);
    _currentSequence.Play();
}

void MapController::SetUserInput(bool enabled) {
    _isInputOff = !enabled;
    InputSystem::Get().SetUiEnabled(enabled);
    enabled ? _backButton.EnableBackButtonHandling() : _backButton.DisableBackButtonHandling();
}

}  // namespace pawlora
