#include "gameplay/tutorials/steps/UIStepLogic.h"

#include "app/widgets/fading/UIGroupManager.h"
#include "app/windows/WindowView.h"
#include "contracts/FadeSignals.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"

namespace pawlora {

namespace {

constexpr std::string_view TAP_ANYWHERE_INFO_IDS = "IDS_TAP_TO_CONTINUE";
constexpr float WaitAfterAction = 0.1f;

/// A target that no tap could reach at so many checks in a row is given up.
constexpr float TargetCheckInterval = 0.5f;
constexpr int TargetChecksToMiss = 20;

}  // namespace

void UIStepLogic::PrepareStep() {
    _clickableElement.reset();
    _allMembers = _uiGroupManager.GetGroupMembers(_stepData->GroupToInteractWith);
    std::erase_if(_allMembers, [](const Ref<UIGroupMember>& member) { return !member->GetNode().IsActive(); });
    if (_allMembers.empty()) throw std::runtime_error("no member of its group is on screen");
}

void UIStepLogic::AttachToRequiredAction(InteractionType action) {
    switch (action) {
        case InteractionType::Tap:
            FindClickableElement();
            if (!_clickableElement) throw std::runtime_error("its group has nothing to tap");
            FinishOn(_clickableElement->OnClick);
            _listening.StartRoutine(WatchTarget());
            break;
        case InteractionType::TapAnywhere:
            _tutorialPresenter.ShowInformationTextByIDS(TAP_ANYWHERE_INFO_IDS);
            _tutorialPresenter.StartInterceptingClicks();
            FinishOn(_tutorialPresenter.OnInterceptedClick);
            break;
        case InteractionType::Nothing:
            FindClickableElement();
            if (_clickableElement) _clickableElement->SetInteractable(false);
            FinishStep();
            break;
        default: RejectAction(action);
    }
}

void UIStepLogic::FindClickableElement() {
    for (const Ref<UIGroupMember>& member : _allMembers) {
        if (!_clickableElement) _clickableElement = ClickableElement::FindIn(member->GetNode());
    }
}

/// With all else dimmed, a target that has gone or lies under something would leave the player nothing to tap. A
/// screen that has switched all input off for a sequence of its own (the map after a finished group) gives it back, so
/// that time does not count.
Routine UIStepLogic::WatchTarget() {
    const Ref<Node> target = _clickableElement->transform();
    for (int missed = 0; target && missed < TargetChecksToMiss;) {
        const InputSystem& input = InputSystem::Get();
        const Ref<Control> reached = input.ControlAt(target->WorldRect().Center());
        if (reached && target == &reached->GetNode()) {
            missed = 0;
        } else if (input.IsUiEnabled()) {
            ++missed;
        }
        co_yield Seconds(TargetCheckInterval);
    }
    TargetLost.Invoke();
}

void UIStepLogic::FadeOut() {
    _signalBus.Fire(FadeGroupSignal{~_stepData->GroupToInteractWith, ImageFadeType::FadeOut});
}

void UIStepLogic::FadeIn() {
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
}

void UIStepLogic::AnimatePointer() {
    _tutorialPresenter.AnimateSingleTapOnClickableElement(_clickableElement ? *_clickableElement->transform()
                                                                            : _allMembers.front()->GetNode());
}

void UIStepLogic::CleanAfterStep() {
    _listening.End();
    _tutorialPresenter.StopInterceptingClicks();
    if (_clickableElement) _clickableElement->RevertInteractableState();
}

/// A target in the window is not covered by it, and neither is one above the windows, nor one that a window without an
/// overlay leaves within reach, as the top bar beside a result.
bool UIStepLogic::IsCoveredBy(const WindowView& window, const Node& aboveWindows) const {
    const auto within = [](const Node& node, const Node& branch) {
        for (const Node* inside = &node; inside; inside = inside->Parent()) {
            if (inside == &branch) return true;
        }
        return false;
    };
    if (std::ranges::any_of(_allMembers, [&](const Ref<UIGroupMember>& member) {
            return member && (within(member->GetNode(), window.GetNode()) || within(member->GetNode(), aboveWindows));
        })) {
        return false;
    }
    if (window.WithOverlay()) return true;
    Ref<Node> target = _clickableElement ? _clickableElement->transform() : nullptr;
    if (!target && !_allMembers.empty() && _allMembers.front()) target = Ref<Node>(&_allMembers.front()->GetNode());
    if (!target) return false;
    const Ref<Control> reached = InputSystem::Get().ControlAt(target->WorldRect().Center());
    return reached && within(reached->GetNode(), window.GetNode());
}

void UIStepLogic::FinishStep() {
    KillStep();
    if (!_stepData->IsWaitingAfterUIAction) return NextStepAvailableAction.Invoke();
    _listening.After(WaitAfterAction, [this] { NextStepAvailableAction.Invoke(); });
}

}  // namespace pawlora
