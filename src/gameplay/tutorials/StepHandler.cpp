/*
 * Plays a tutorial step by step. RunStep waits out a delay, BeginStep hands the step to the logic
 * for its target, and that logic's actions lead to FinishStep and then NextStep, which runs the
 * following step or cleans up. The phase records how far a step has come and decides which calls
 * are accepted. _tutorialData is set only while a tutorial runs, and the delays and routines
 * belong to _run, which ends with it. EndTutorial lets the current step close in its usual way,
 * while Abort clears the screen at once.
 */
#include "gameplay/tutorials/StepHandler.h"

#include "app/windows/UiManager.h"
#include "board/Project.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/FadeSignals.h"
#include "contracts/SpeechBubbleSignals.h"
#include "contracts/TutorialSignals.h"
#include "gameplay/tutorials/steps/BoardStepLogic.h"
#include "gameplay/tutorials/steps/NextStepSignalStepLogic.h"
#include "gameplay/tutorials/steps/UIStepLogic.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

StepHandler::StepHandler(SignalBus& signals, TutorialPresenter& presenter, BoardStepLogic& boardLogic,
                         UIStepLogic& uiLogic, NextStepSignalStepLogic& signalLogic, PawloraLevelDataUtility& levels,
                         UiManager& windows)
    : _signalBus(signals),
      _tutorialPresenter(presenter),
      _boardStepLogic(boardLogic),
      _uiStepLogic(uiLogic),
      _nextStepSignalStepLogic(signalLogic),
      _pawloraLevelDataUtility(levels),
      _uiManager(windows) {
    for (BaseStepLogic* logic : std::array<BaseStepLogic*, 3>{&boardLogic, &uiLogic, &signalLogic}) {
        logic->FinishedStepAction.Subscribe(*this, &StepHandler::FinishStep);
        logic->NextStepAvailableAction.Subscribe(*this, &StepHandler::NextStep);
        logic->TargetLost.Subscribe(*this, [this] { Fail("its target is gone"); });
    }
}

void StepHandler::StartTutorial(const TutorialData& tutorial) {
    // A running tutorial has precedence: a second one is dropped, not queued.
    if (_tutorialData) return;
    _tutorialData = &tutorial;
    _currentStepNumber = 0;
    _phase = Phase::BeforeStep;
    _isEnding = false;

    SessionInfo* session = SessionInfo::current();
    _rule = session ? session->rule : nullptr;
    if (_rule) {
        _isSwapOnlyInWaitModeEnabled = _rule->swapOnlyInWaitMode;
        session->TutorialActive.Set(true);
        // Started first, so that in the frame after the level is left it looks before any step's delay runs out.
        _run.StartRoutine(EndWithTheLevel());
    }
    _run.StartRoutine(KeepClearOfWindows());
    TutorialActiveAction.Invoke();

    // Checked only now because Fail reads _tutorialData for its message, and because the cleanup
    // invokes TutorialInactiveAction, which should follow an active one.
    if (tutorial.Steps.empty()) return Fail("it has no steps");
    RunStep();
}

/// A lesson begun in a level goes with it, whether the level ends or its scene is left in the middle.
Routine StepHandler::EndWithTheLevel() {
    Project::events().onLevelEnd.Subscribe(_run, [this] { Abort(); });
    while (_rule) co_yield NextFrame;
    Abort();
}

/// The layer of lessons lies above the windows, so that a step can point into one. Over any other window, such as a
/// dialog that opens in the middle of a step, the step's bubble, hand and line would cover it, so they wait for it to
/// go.
Routine StepHandler::KeepClearOfWindows() {
    while (true) {
        CoverIfAWindowIsOnTop();
        co_yield NextFrame;
    }
}

void StepHandler::CoverIfAWindowIsOnTop() {
    const Ref<WindowView> top = _uiManager.WindowOnTop();
    // The phase is tested before _stepLogic is used, since BeginStep sets that pointer just before
    // it enters InStep.
    Cover(top && _phase == Phase::InStep && _stepLogic->IsCoveredBy(*top, _uiManager.AboveOverlay()));
}

void StepHandler::Cover(bool covered) {
    // The check runs every frame, so without this the signal would be fired every frame too.
    if (covered == _isCovered) return;
    _isCovered = covered;
    _tutorialPresenter.SetCovered(covered);
    _signalBus.Fire(CoverSpeechBubbleSignal{covered});
    // The window took the bubble away when it was made, as any window does.
    if (!covered && _tutorialData && _phase == Phase::InStep) ShowBubble();
}

void StepHandler::ShowBubble() {
    const TutorialStepData& step = CurrentStep();
    if (step.IsSpeechBubbleShown && !step.SpeechBubbleContentIDS.empty()) {
        _signalBus.Fire(ShowSpeechBubbleSignal::At(step.SpeechBubbleContentIDS, step.PositionByPercentFromTop));
    }
}

void StepHandler::RunStep() {
    _phase = Phase::BeforeStep;
    _tutorialPresenter.StartInterceptingClicks();
    _run.After(CurrentStep().DelaySecondsBeforeStep, [this] {
        _tutorialPresenter.StopInterceptingClicks();
        // An exception from a step, such as LogicFor finding no logic for its target, ends the
        // tutorial here instead of escaping from the delayed call.
        try {
            BeginStep();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    });
}

void StepHandler::BeginStep() {
    const TutorialStepData& step = CurrentStep();
    LockSwaps(false);
    _stepLogic = &LogicFor(step.InteractWith);
    // Set before the logic is given its data, so that if anything below throws, Abort sees a step
    // in progress and cleans up after it. If LogicFor throws, the phase is still BeforeStep and no
    // logic is cleaned.
    _phase = Phase::InStep;

    FireStepSignal(step.SignalToCallBefore);
    _stepLogic->SetStepData(step);
    _stepLogic->PrepareStep();
    if (step.IsPointerShown) _tutorialPresenter.ShowPointer();
    if (step.IsFadingOutBeforeStep) _stepLogic->FadeOut();
    // Locked only after the step's own FadeOut, and FinishStep unlocks before its FadeIn, so both
    // of the step's fades fall outside the lock.
    _signalBus.Fire(LockFadingSignal{});
    _stepLogic->AttachToRequiredAction(step.RequiredAction);
    if (step.IsPointerShown) _stepLogic->AnimatePointer();
    CoverIfAWindowIsOnTop();
    // Last, since the bubble comes a frame late and would outlive a step that failed above.
    ShowBubble();
}

void StepHandler::FinishStep() {
    const TutorialStepData& step = CurrentStep();
    _phase = Phase::FollowingUp;
    LockSwaps(true);
    _signalBus.Fire(UnlockFadingSignal{});
    FireStepSignal(step.SignalToCallAfter);
    SendStepAnalytics();

    // What one step leaves on screen for the next must go when there is no next.
    if (step.IsFadingInAfterStep || _isEnding) _stepLogic->FadeIn();
    if (step.HideSpeechBubbleAfterStep || _isEnding) _signalBus.Fire(HideSpeechBubbleSignal{});
    _tutorialPresenter.HidePointer();
    _tutorialPresenter.HideInformationText();
    _tutorialPresenter.StartInterceptingClicks();
    // An ending tutorial does not wait for NextStepAvailableAction. Should that still come, the
    // phase has moved on and NextStep turns it away.
    if (_isEnding) NextStep();
}

void StepHandler::NextStep() {
    // Only a finished step leads on, and only once, since the phase changes right below.
    if (!_tutorialData || _phase != Phase::FollowingUp) return;
    _phase = Phase::AfterStep;
    _run.After(CurrentStep().DelaySecondsAfterStep, [this] {
        // With three steps, index 1 gives 2 >= 3 and goes on, while index 2 gives 3 >= 3 and
        // cleans up.
        if (_isEnding || _currentStepNumber + 1 >= _tutorialData->Steps.size()) return CleanUpAfterTutorial();
        ++_currentStepNumber;
        RunStep();
    });
}

void StepHandler::EndTutorial() {
    if (!_tutorialData) return;
    // Set before the logic is touched. FinishStep reads it to clear the screen and move on by
    // itself, and a delay already running after a step reads it to clean up instead of starting
    // another.
    _isEnding = true;
    if (_phase == Phase::InStep) {
        _stepLogic->KillStep();
    } else if (_phase == Phase::FollowingUp) {
        _stepLogic->CleanAfterStep();
        NextStep();
    }
}

void StepHandler::CleanUpAfterTutorial() {
    _run.End();
    _tutorialData = nullptr;
    // _tutorialData is null by now, so lifting the cover does not bring the speech bubble back.
    Cover(false);
    _tutorialPresenter.StopInterceptingClicks();
    LockSwaps(false);
    if (SessionInfo* session = SessionInfo::current()) session->TutorialActive.Set(false);
    TutorialInactiveAction.Invoke();
}

void StepHandler::Fail(std::string_view reason) {
    // Read before Abort, which clears the data. A tutorial triggered by the start of a level is
    // named by that level, any other by its Id.
    const std::string name = _tutorialData->TriggerType == TriggerType::LevelStart
                                 ? fmt::format("of level {}", _tutorialData->ShowOnLevel)
                                 : _tutorialData->Id;
    Log::Error("The tutorial {} ends at step {}: {}", name, _currentStepNumber + 1, reason);
    Abort();
}

void StepHandler::Abort() {
    // In the other phases the step has not begun or is already finished, and _stepLogic may belong
    // to the step before.
    if (_phase == Phase::InStep || _phase == Phase::FollowingUp) _stepLogic->CleanAfterStep();
    _signalBus.Fire(UnlockFadingSignal{});
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
    _signalBus.Fire(HideSpeechBubbleSignal{});
    _tutorialPresenter.HidePointer();
    _tutorialPresenter.HideInformationText();
    CleanUpAfterTutorial();
}

BaseStepLogic& StepHandler::LogicFor(InteractionTarget target) const {
    switch (target) {
        case InteractionTarget::UIGroup: return _uiStepLogic;
        case InteractionTarget::Board: return _boardStepLogic;
        case InteractionTarget::NextStepSignal: return _nextStepSignalStepLogic;
        default: throw std::runtime_error(fmt::format("nothing plays a step with {}", EnumName(target)));
    }
}

void StepHandler::FireStepSignal(std::optional<TutorialSignal> signal) {
    // An empty optional compares unequal, so a step without a signal fires nothing.
    if (signal == TutorialSignal::AddElixirSignal) _signalBus.Fire(AddElixirSignal{});
}

void StepHandler::SendStepAnalytics() {
    AnalyticsSignal event{AnalyticsEventName::TUTORIAL_STEP_COMPLETED, AnalyticsEventCategory::Game};
    event.AddParam("Board_id", _pawloraLevelDataUtility.GetCurrentLevelDescription());
    // Steps are counted from 1 here: index 2 of five is sent as "3/5".
    event.AddParam("Step", fmt::format("{}/{}", _currentStepNumber + 1, _tutorialData->Steps.size()));
    if (const SessionInfo* session = SessionInfo::current()) event.AddParam("Game_number", session->GameNumber());
    _signalBus.Fire(event);
}

void StepHandler::LockSwaps(bool locked) {
    // Unlocking gives back the value the rule had when the tutorial started, so a level that had
    // it on keeps it on throughout.
    if (_rule) _rule->swapOnlyInWaitMode = locked || _isSwapOnlyInWaitModeEnabled;
}

}  // namespace pawlora
