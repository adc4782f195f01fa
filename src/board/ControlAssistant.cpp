/*
 * Reads the pointer each frame while a session can be played and hands every step of it either to
 * the level rule or to the click events, as the mode says. `ControlRoutine` is the loop, `Route`
 * picks the receiver and `ClickControl` turns presses into events. Power-ups switch the mode and
 * subscribe through `ControlAssistantEvents`, which looks the current assistant up on each call.
 */
#include "board/ControlAssistant.h"

#include "board/field/Slot.h"
#include "board/kit/Waits.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"

namespace pawlora {
namespace {

const RegisterComponent<ControlAssistant> registerControlAssistant{"ControlAssistant"};

/// Keeps the tap that closes a window from falling through to the board.
constexpr float InputDelay = 0.2f;

}  // namespace

bool ControlAssistant::IsOverUI() {
    return InputSystem::Get().IsPointerOverUi();
}

// The null check must come before `isPlaying` is read, as there may be no session.
bool ControlAssistant::IsControl() {
    return Time::Scale() != 0 && SessionInfo::current() && SessionInfo::current()->isPlaying;
}

// Null both when nothing is hit and when the node that is hit carries no slot.
Slot* ControlAssistant::SlotAt(Vec2 point) {
    const Node* hit = Collider::At(point);
    return hit ? hit->Get<Slot>().Get() : nullptr;
}

Slot* ControlAssistant::GetSlotFromTouch() {
    return SlotAt(InputSystem::Get().Pointer().Position);
}

Routine ControlAssistant::ControlRoutine(Ref<LevelRule> rule) {
    while (SessionInfo::current()) {
        // Leaving the inner loop, by a pause for instance, leads back here, so the delay applies
        // again after each interruption.
        Routine settled = WaitWithDelay(IsControl, InputDelay);
        co_yield std::move(settled);
        while (IsControl()) {
            // Marked before routing, so that a handler called in this frame already sees
            // `IsListening` as true. Once the loop stops the mark falls behind the frame count and
            // the answer turns false by itself.
            _listeningFrame = Time::Frame();
            // One faulty handler must not leave the board deaf for the rest of the level.
            Guarded(this, [&] { Route(*rule); });
            co_yield NextFrame;
        }
    }
}

// Step by step, for a frame that runs long may hold a whole swipe.
void ControlAssistant::Route(LevelRule& rule) {
    const InputSystem& input = InputSystem::Get();
    // The mode is read anew for each step, so a handler that changes it affects the remaining
    // steps of the same frame. In Autopilot neither branch matches and the steps are dropped.
    for (const PointerState& pointer : input.PointerSteps()) {
        const bool isOverUi = input.IsOverUi(pointer);
        if (_currentMode == ControlMode::Click) {
            ClickControl(pointer, isOverUi);
        } else if (_currentMode == ControlMode::Regular) {
            // The position is 0 when the pointer is not held, so it means something only together
            // with `Held`.
            rule.Control(pointer.Began, pointer.Held, isOverUi, pointer.Held ? pointer.Position : Vec2(0));
        }
    }
}

void ControlAssistant::ClickControl(const PointerState& pointer, bool isOverUi) {
    if (!pointer.Began || isOverUi) return;
    if (const Node* hit = Collider::At(pointer.Position)) {
        onClickOnSlot.Invoke(hit->Get<Slot>().Get());
    } else if (DetectOnClickElsewhere) {
        // Reached only when the press hit no collider at all; a hit without a slot goes to
        // `onClickOnSlot` as null.
        OnClickElsewhere.Invoke();
    }
}

void ControlAssistantEvents::ChangeControlModeToRegular() {
    if (const auto& control = ControlAssistant::main()) control->ChangeMode(ControlMode::Regular);
}

void ControlAssistantEvents::ChangeControlModeToClick() {
    if (const auto& control = ControlAssistant::main()) control->ChangeMode(ControlMode::Click);
}

// A subscription made while there is no assistant is dropped, not kept for a later one.
void ControlAssistantEvents::AddClickOnBoardAction(Object& owner, std::function<void(Slot*)> onClickBoardSlot) {
    if (const auto& control = ControlAssistant::main())
        control->onClickOnSlot.Subscribe(owner, std::move(onClickBoardSlot));
}

void ControlAssistantEvents::RemoveClickOnBoardAction(const Object& owner) {
    if (const auto& control = ControlAssistant::main()) control->onClickOnSlot.Unsubscribe(owner);
}

void ControlAssistantEvents::AddClickElseWhere(Object& owner, std::function<void()> handleCancelling) {
    if (const auto& control = ControlAssistant::main())
        control->OnClickElsewhere.Subscribe(owner, std::move(handleCancelling));
}

void ControlAssistantEvents::RemoveClickElseWhere(const Object& owner) {
    if (const auto& control = ControlAssistant::main()) control->OnClickElsewhere.Unsubscribe(owner);
}

}  // namespace pawlora
