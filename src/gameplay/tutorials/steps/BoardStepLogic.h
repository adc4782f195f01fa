#pragma once

#include "gameplay/tutorials/steps/BaseStepLogic.h"

namespace pawlora {

class UIGroupMember;

/// A step on the board: only the slots under the hand take input, and the next step waits until the chips have settled.
class BoardStepLogic final : public BaseStepLogic {
public:
    using BaseStepLogic::BaseStepLogic;

    void PrepareStep() override;
    void AttachToRequiredAction(InteractionType action) override;
    void FadeOut() override;
    void FadeIn() override;
    void AnimatePointer() override;
    void CleanAfterStep() override;

private:
    void FinishStep() override;
    void CheckPointerSlots() const;
    Routine FinishIfNothingIsAimed();
    Routine HandOverIfBoardStaysWaiting();
    void OnWaitModeEntered();

    std::vector<Ref<UIGroupMember>> _highlightedSlots;
};

}  // namespace pawlora
