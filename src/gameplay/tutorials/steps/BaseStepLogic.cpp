/*
 * Ends a step by cleaning up first and announcing it second, so that what a listener sets up in
 * response is not undone.
 */
#include "gameplay/tutorials/steps/BaseStepLogic.h"

namespace pawlora {

void BaseStepLogic::KillStep() {
    CleanAfterStep();
    FinishedStepAction.Invoke();
}

void BaseStepLogic::FinishOn(Event<>& event) {
    event.Subscribe(_listening, [this] { FinishStep(); });
}

void BaseStepLogic::RejectAction(InteractionType action) {
    throw std::runtime_error(fmt::format("its target cannot be waited on for {}", EnumName(action)));
}

}  // namespace pawlora
