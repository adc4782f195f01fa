#pragma once

#include "gameplay/tutorials/TutorialData.h"

namespace pawlora {

class BaseStepLogic;
class BoardStepLogic;
class LevelRule;
class NextStepSignalStepLogic;
class PawloraLevelDataUtility;
class TutorialPresenter;
class UIStepLogic;
class UiManager;

/// Plays the steps of one tutorial in order. Between two steps it swallows every tap, so the player never gets ahead of
/// it; a tutorial that cannot go on is logged and ended, so it never leaves the game locked.
class StepHandler : public Object {
public:
    StepHandler(SignalBus& signals, TutorialPresenter& presenter, BoardStepLogic& boardLogic, UIStepLogic& uiLogic,
                NextStepSignalStepLogic& signalLogic, PawloraLevelDataUtility& levels, UiManager& windows);

    /// Refused while another tutorial runs.
    void StartTutorial(const TutorialData& tutorial);
    /// Finishes the current step as if the player had, and plays no other. A step that is about to begin still does.
    void EndTutorial();

    Event<> TutorialActiveAction;
    Event<> TutorialInactiveAction;

private:
    enum class Phase { BeforeStep, InStep, FollowingUp, AfterStep };

    const TutorialStepData& CurrentStep() const { return _tutorialData->Steps[_currentStepNumber]; }
    void RunStep();
    void BeginStep();
    void FinishStep();
    void NextStep();
    void CleanUpAfterTutorial();

    Routine EndWithTheLevel();
    Routine KeepClearOfWindows();
    void CoverIfAWindowIsOnTop();
    void Cover(bool covered);
    void ShowBubble();
    void Fail(std::string_view reason);
    /// Ends the tutorial at once, from any phase.
    void Abort();

    BaseStepLogic& LogicFor(InteractionTarget target) const;
    void FireStepSignal(std::optional<TutorialSignal> signal);
    void SendStepAnalytics();
    void LockSwaps(bool locked);

    SignalBus& _signalBus;
    TutorialPresenter& _tutorialPresenter;
    BoardStepLogic& _boardStepLogic;
    UIStepLogic& _uiStepLogic;
    NextStepSignalStepLogic& _nextStepSignalStepLogic;
    PawloraLevelDataUtility& _pawloraLevelDataUtility;
    UiManager& _uiManager;

    /// Null while no tutorial runs.
    const TutorialData* _tutorialData = nullptr;
    size_t _currentStepNumber = 0;
    Phase _phase = Phase::BeforeStep;
    bool _isEnding = false;
    BaseStepLogic* _stepLogic = nullptr;
    /// Of the level in which the tutorial began; absent on the home screens.
    Ref<LevelRule> _rule;
    bool _isSwapOnlyInWaitModeEnabled = false;
    bool _isCovered = false;
    Lifetime _run;
};

}  // namespace pawlora
