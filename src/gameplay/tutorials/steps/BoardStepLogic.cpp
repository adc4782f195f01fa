/*
 * Narrows the board to the slots that a step names, waits for the move, then waits for the board
 * to come to rest. PrepareStep must run first, as it collects the lit members that FadeOut sends.
 * The awaited event leads to FinishStep, which gives all slots back and announces the end; after
 * that the board's own event or a timed routine, whichever comes first, reaches OnWaitModeEntered.
 * Both waits live in _listening, so ending it drops the other one.
 */
#include "gameplay/tutorials/steps/BoardStepLogic.h"

#include "board/ControlAssistant.h"
#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/FadeSignals.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"

namespace pawlora {

namespace {

/// Longer than the board ever takes to react to a move.
constexpr float StillWaitingSeconds = 0.6f;

/// Aiming also ends when the power-up is used, which is announced only after its effect.
constexpr float LongestEffectSeconds = 4;

bool IsAiming() {
    const auto control = ControlAssistant::main();
    return control && control->GetMode() == ControlMode::Click;
}

bool IsListed(const std::vector<int2>& cells, int2 cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void DetectClicksElsewhere(bool detect) {
    if (const auto control = ControlAssistant::main()) control->DetectOnClickElsewhere = detect;
}

// A board without a session or rule counts as waiting, so HandOverIfBoardStaysWaiting still ends
// when the level has gone.
bool IsBoardWaiting() {
    const SessionInfo* session = SessionInfo::current();
    return !session || !session->rule || session->rule->GetMode() == PlayingMode::Wait;
}

}  // namespace

void BoardStepLogic::PrepareStep() {
    // Checked before any slot is changed, so a step refused here leaves the board as it was.
    CheckPointerSlots();
    _highlightedSlots.clear();
    DetectClicksElsewhere(false);
    for (Slot* slot : Slot::allActive()) {
        // With (2,3) and (3,3) highlighted and only (2,3) under the pointer, (2,3) takes input,
        // (3,3) is lit without input, and all others are deactivated, even a pointer slot that is
        // not highlighted.
        if (!IsListed(_stepData->HighlightedSlots, slot->position)) {
            slot->Deactivate();
            continue;
        }
        _highlightedSlots.push_back(slot->uiGroupMember);
        if (!IsListed(_stepData->PointerSlots, slot->position)) {
            slot->ActivateWithoutInput();
            continue;
        }
        slot->Activate();
        if (_stepData->RequiredAction == InteractionType::Swap) slot->DisableDoubleClick();
    }
}

void BoardStepLogic::CheckPointerSlots() const {
    const std::vector<int2>& cells = _stepData->PointerSlots;
    const InteractionType action = _stepData->RequiredAction;
    for (const int2 cell : cells) {
        const Slot* slot = Slot::allActive().Find(cell);
        if (!slot) throw std::runtime_error(fmt::format("the board has no slot at {} {}", cell.x, cell.y));
        if (action == InteractionType::DoubleTap && cell == cells.front() &&
            !dynamic_cast<IBomb*>(slot->GetCurrentContent())) {
            throw std::runtime_error("there is no booster to tap");
        }
    }
    const auto takesInput = [this](int2 cell) { return IsListed(_stepData->HighlightedSlots, cell); };
    // A swap needs both ends: if its pointer slots are (2,3) and (3,3) but only (2,3) is
    // highlighted, the count is 1, below 2, and the step is refused.
    const int needed = action == InteractionType::Swap ? 2 : action == InteractionType::Nothing ? 0 : 1;
    if (std::ranges::count_if(cells, takesInput) < needed) throw std::runtime_error("too few slots take input");
}

void BoardStepLogic::AttachToRequiredAction(InteractionType action) {
    switch (action) {
        case InteractionType::DoubleTap:
        case InteractionType::Swap: return FinishOn(Project::events().onSwapSuccess);
        case InteractionType::PowerUpUsage:
            _listening.StartRoutine(FinishIfNothingIsAimed());
            return FinishOn(Project::events().onPowerUpUsed);
        // Finishes within this call, so the listeners of FinishedStepAction run before it returns.
        case InteractionType::Nothing: return FinishStep();
        default: RejectAction(action);
    }
}

void BoardStepLogic::FadeOut() {
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeOut});
    _signalBus.Fire(FadeMembersSignal{_highlightedSlots, ImageFadeType::FadeIn});
}

void BoardStepLogic::FadeIn() {
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
}

void BoardStepLogic::AnimatePointer() {
    const auto slot = [this](size_t index) -> Node& {
        // Indexing and dereferencing rely on CheckPointerSlots, which has found a slot for each
        // cell and made sure of two cells for a swap and one for a tap.
        return Slot::allActive().Find(_stepData->PointerSlots[index])->GetNode();
    };
    switch (_stepData->RequiredAction) {
        case InteractionType::PowerUpUsage: return _tutorialPresenter.AnimateSingleTapOnClickableElement(slot(0));
        case InteractionType::DoubleTap: return _tutorialPresenter.AnimateDoubleTapOnClickableElement(slot(0));
        case InteractionType::Swap: return _tutorialPresenter.AnimatePointerOnSlots(slot(0), slot(1));
        default: return;
    }
}

void BoardStepLogic::CleanAfterStep() {
    _listening.End();
    DetectClicksElsewhere(true);
    for (Slot* slot : Slot::allActive()) slot->Activate();
}

void BoardStepLogic::FinishStep() {
    // Has to come first: it ends _listening, and would take the two waits below with it.
    KillStep();
    Project::events().onStartWaitingNextMove.Subscribe(_listening, [this] { OnWaitModeEntered(); });
    _listening.StartRoutine(HandOverIfBoardStaysWaiting());
}

/// A pause puts the selected power-up away, and its button is dimmed, so the step could never be done.
Routine BoardStepLogic::FinishIfNothingIsAimed() {
    // Any frame of aiming sets the count back to 0, so only 4 unbroken seconds without it finish
    // the step.
    for (float waited = 0; waited < LongestEffectSeconds; waited = IsAiming() ? 0 : waited + Time::Delta()) {
        co_yield NextFrame;
    }
    FinishStep();
}

/// Not every action takes the board out of its wait, and then no new wait is ever announced.
Routine BoardStepLogic::HandOverIfBoardStaysWaiting() {
    // Counts unbroken waiting only: after 0.5 seconds, one frame in another mode starts the 0.6
    // seconds again.
    for (float waited = 0; waited < StillWaitingSeconds; waited = IsBoardWaiting() ? waited + Time::Delta() : 0) {
        co_yield NextFrame;
    }
    OnWaitModeEntered();
}

void BoardStepLogic::OnWaitModeEntered() {
    // Ended before the announcement, so the other wait cannot announce the same step twice, and
    // what a listener starts in response is kept.
    _listening.End();
    NextStepAvailableAction.Invoke();
}

}  // namespace pawlora
