#pragma once

#include "contracts/TutorialSignals.h"
#include "gameplay/tutorials/steps/BaseStepLogic.h"

namespace pawlora {

/// A step that only waits until another screen says that it is there.
class NextStepSignalStepLogic final : public BaseStepLogic {
public:
    using BaseStepLogic::BaseStepLogic;

    void PrepareStep() override {}
    void AttachToRequiredAction(InteractionType) override {
        _signalBus.Subscribe<MoveToNextStepSignal>(_listening, [this] { FinishStep(); });
    }
    void FadeOut() override {}
    void FadeIn() override {}
    void AnimatePointer() override {}
    void CleanAfterStep() override { _listening.End(); }

private:
    void FinishStep() override {
        KillStep();
        NextStepAvailableAction.Invoke();
    }
};

}  // namespace pawlora
