/*
 * Turns the pointer state into calls on the swap rule, by keeping up to two pressed slots. A touch
 * fills the first free one, a drag past the threshold swaps at once, and otherwise the release
 * decides what the selection means. A single tap stays selected until a second tap, a cancel or,
 * for a booster, the countdown.
 */
#include "board/rule/SwapGesture.h"

#include "board/ControlAssistant.h"
#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"

namespace pawlora {
namespace {

/// A wall parts neighbours.
bool IsSlotNeighbour(const Slot& slot, const Slot& other) {
    return std::ranges::any_of(straightSides, [&](Side side) { return slot[side] == &other; });
}

bool HasMovableChip(const Ref<Slot>& slot) {
    return slot && slot->chip() && slot->chip()->CanBeMoved();
}

/// The first straight side that lies within 45 degrees of the swipe.
Side DirectionOf(Vec2 swipe) {
    // A swipe of (3, -1) has a longer part of 3, which only the side pointing right reaches. On an
    // exact diagonal two sides reach it, and the earlier one in `straightSides` wins.
    const float longer = std::max(std::abs(swipe.x), std::abs(swipe.y));
    return *std::ranges::find_if(straightSides,
                                 [&](Side side) { return swipe.x * X(side) + swipe.y * Y(side) == longer; });
}

}  // namespace

void SwapGesture::Control(bool touchBegan, bool isPress, bool isOverUI, Vec2 point) {
    if (!touchBegan && !isPress) return Release();
    if (isOverUI) return;
    if (touchBegan) BeginTouch(point);
    // A swipe clears the selection, so one press leads to one swap at most, however long the
    // finger stays down.
    if (isPress && _firstPressedSlot && !_fingerWasReleased) Swipe(point);
}

void SwapGesture::Cancel() {
    // Keeps a finger that is still down from going on with the swipe; a new touch on a slot is
    // needed.
    _fingerWasReleased = true;
    UnselectPressedSlots();
}

void SwapGesture::UnselectPressedSlots() {
    for (Ref<Slot>* pressed : {&_firstPressedSlot, &_secondPressedSlot}) {
        if (const Ref<Slot> slot = std::exchange(*pressed, nullptr)) slot->UnselectSlot();
    }
}

void SwapGesture::BeginTouch(Vec2 point) {
    _startPoint = point;
    Slot* slot = ControlAssistant::SlotAt(point);
    if (!slot) return UnselectPressedSlots();
    StopCountdown();
    (_firstPressedSlot ? _secondPressedSlot : _firstPressedSlot) = slot;
    _fingerWasReleased = false;
}

void SwapGesture::Swipe(Vec2 point) {
    const Vec2 swipe = point - _startPoint;
    if (!(glm::length(swipe) > Project::main()->swap_sensivity / 2)) return;
    // The slot touched last goes first, and an earlier selection serves only if that one has no
    // movable chip. The copy is needed because SwapByPlayer may clear both pressed slots.
    const Ref<Slot> from = HasMovableChip(_secondPressedSlot) ? _secondPressedSlot : _firstPressedSlot;
    if (!HasMovableChip(from)) return;
    _rule.SwapByPlayer(*from, DirectionOf(swipe));
    UnselectPressedSlots();
}

// Runs in every frame without a touch, and changes nothing once the selection has settled.
void SwapGesture::Release() {
    _fingerWasReleased = true;
    if (!_firstPressedSlot) return;
    if (!_tapCountdown && dynamic_cast<IBomb*>(_firstPressedSlot->chip()))
        _tapCountdown = _rule.After(tapDelay, [this] { UnselectPressedSlots(); });

    if (_secondPressedSlot && ActOnSelection()) {
        UnselectPressedSlots();
        StopCountdown();
        return;
    }
    // The taps did not fit together, so the second becomes the new first selection.
    if (_secondPressedSlot) {
        _firstPressedSlot->UnselectSlot();
        _firstPressedSlot = std::exchange(_secondPressedSlot, nullptr);
    }
    // Tested again because a refused swap may have cleared the selection inside ActOnSelection.
    if (_firstPressedSlot) _firstPressedSlot->SelectSlot();
}

bool SwapGesture::ActOnSelection() {
    Slot& first = *_firstPressedSlot;
    Slot& second = *_secondPressedSlot;
    if (&first == &second && _rule.CanActivateBooster(first)) {
        _rule.ActivateBooster(first);
        return true;
    }
    return IsSlotNeighbour(first, second) && _rule.SwapByPlayer(&first, &second);
}

void SwapGesture::StopCountdown() {
    if (_tapCountdown) _tapCountdown->Stop();
    // Cleared as well as stopped, since Release starts a countdown only when none is held.
    _tapCountdown.reset();
}

}  // namespace pawlora
