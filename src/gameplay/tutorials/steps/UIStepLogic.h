#pragma once

#include "gameplay/tutorials/steps/BaseStepLogic.h"
#include "gameplay/tutorials/steps/ClickableElement.h"

namespace pawlora {

class UIGroupManager;
class UIGroupMember;

/// A step about the members of a UI group. The tap that finishes it does the control's own work too.
class UIStepLogic final : public BaseStepLogic {
public:
    UIStepLogic(TutorialPresenter& presenter, SignalBus& signals, UIGroupManager& groups)
        : BaseStepLogic(presenter, signals), _uiGroupManager(groups) {}

    void PrepareStep() override;
    void AttachToRequiredAction(InteractionType action) override;
    void FadeOut() override;
    void FadeIn() override;
    void AnimatePointer() override;
    void CleanAfterStep() override;
    bool IsCoveredBy(const WindowView& window, const Node& aboveWindows) const override;

private:
    void FinishStep() override;
    void FindClickableElement();
    Routine WatchTarget();

    UIGroupManager& _uiGroupManager;
    std::vector<Ref<UIGroupMember>> _allMembers;
    /// Kept until the next step, since its click is what ends this one.
    std::unique_ptr<ClickableElement> _clickableElement;
};

}  // namespace pawlora
