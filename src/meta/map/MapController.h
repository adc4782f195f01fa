/*
 * Runs one visit to the map, from setting it up to answering quick play and tutorial signals. The
 * collaborators are held by reference and must outlive the controller. Between calls it remembers
 * the group sequence, whether a tutorial has paused it, and whether input is off.
 */
#pragma once

#include "contracts/Engine.h"
#include "contracts/LevelData.h"
#include "contracts/TutorialSignals.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class MapAnimations;
class MapModel;
class MapScroller;
class MetaHomeController;
class NativeButtonHandler;
class PawloraAppDataUtility;
class PawloraLevelDataUtility;
class PreGameplayHelper;
class TopBarPanelController;
class TutorialController;

/// Opens the map on the player's chapter and plays what the last level has changed. Input is off while it does.
class MapController final : public Object, public IInitializable, public IDisposable {
public:
    MapController(MapModel& model, MapScroller& scroller, MapAnimations& animations, PawloraLevelDataUtility& levels,
                  PreGameplayHelper& preGameplay, PawloraAppDataUtility& appData, MetaHomeController& home,
                  TutorialController& tutorials, NativeButtonHandler& backButton, TopBarPanelController& topBar,
                  SignalBus& signals);

    void Initialize() override;
    // Gives input back when a sequence is cut short before its last callback.
    void Dispose() override;

private:
    void PlayMapAnimations();
    void PlayDifficultyGroupCompleted(int chapterId);
    // Returns the voyage for the caller to append to its own sequence.
    Sequence AnimateUnlockingChapter(int chapterId);
    void PlayLevelCompleted(int chapterId);

    void ReopenRestartedLevel();
    void OnQuickPlay(const LevelData& level);
    void FocusOn(const LevelData& level);
    void OnTutorialStarted(const ShowContextualTutorialSignal& tutorial);
    void OnTutorialEnded();
    void SetUserInput(bool enabled);

    MapModel& _model;
    MapScroller& _scroller;
    MapAnimations& _animations;
    PawloraLevelDataUtility& _levels;
    PreGameplayHelper& _preGameplay;
    PawloraAppDataUtility& _appData;
    MetaHomeController& _home;
    TutorialController& _tutorials;
    NativeButtonHandler& _backButton;
    TopBarPanelController& _topBar;
    SignalBus& _signals;

    // Set only for a finished difficulty group; the chest tutorial pauses and resumes it.
    Sequence _currentSequence;
    bool _isPausedByTutorial = false;
    // Holds what SetUserInput was last told, so it stays true during a tutorial pause although the
    // UI is on.
    bool _isInputOff = false;
};

}  // namespace pawlora
