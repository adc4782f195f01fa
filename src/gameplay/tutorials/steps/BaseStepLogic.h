#pragma once

#include "gameplay/tutorials/TutorialData.h"

namespace pawlora {

class TutorialPresenter;
class WindowView;

/// How one kind of step singles out its target and waits for the player. One object serves all steps of its kind.
class BaseStepLogic : public Object {
public:
    BaseStepLogic(TutorialPresenter& presenter, SignalBus& signals)
        : _tutorialPresenter(presenter), _signalBus(signals) {}

    void SetStepData(const TutorialStepData& step) { _stepData = &step; }
    /// Ends the step without its follow-up.
    void KillStep();

    /// These two throw when the step could never be finished.
    virtual void PrepareStep() = 0;
    virtual void AttachToRequiredAction(InteractionType action) = 0;
    virtual void FadeOut() = 0;
    virtual void FadeIn() = 0;
    virtual void AnimatePointer() = 0;
    /// Stops listening, the follow-up included, and undoes the step's changes. Safe to repeat.
    virtual void CleanAfterStep() = 0;
    /// Whether the window on top lies over the step's target; what is above the windows lies over none. The board
    /// lies under any window.
    virtual bool IsCoveredBy(const WindowView& /*window*/, const Node& /*aboveWindows*/) const { return true; }

    /// The player has done what was asked.
    Event<> FinishedStepAction;
    /// What that set off is over.
    Event<> NextStepAvailableAction;
    /// The player can no longer do what was asked.
    Event<> TargetLost;

protected:
    virtual void FinishStep() { KillStep(); }
    void FinishOn(Event<>& event);
    [[noreturn]] static void RejectAction(InteractionType action);

    TutorialPresenter& _tutorialPresenter;
    SignalBus& _signalBus;
    const TutorialStepData* _stepData = nullptr;
    /// Owns what the step listens to and waits for.
    Lifetime _listening;
};

}  // namespace pawlora
