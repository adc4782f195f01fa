#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class MatchThreeSwapRule;
class Slot;

/// Reads the pointer: a swipe or taps on two neighbours ask for a swap, and a double tap sets a booster off.
class SwapGesture {
public:
    explicit SwapGesture(MatchThreeSwapRule& rule) : _rule(rule) {}

    void Control(bool touchBegan, bool isPress, bool isOverUI, Vec2 point);
    /// Drops the gesture under way.
    void Cancel();
    void UnselectPressedSlots();

    /// How long a tapped booster waits for the second tap.
    float tapDelay = 3;

private:
    void BeginTouch(Vec2 point);
    void Swipe(Vec2 point);
    void Release();
    bool ActOnSelection();
    void StopCountdown();

    MatchThreeSwapRule& _rule;
    Ref<Slot> _firstPressedSlot;
    Ref<Slot> _secondPressedSlot;
    Vec2 _startPoint{0};
    bool _fingerWasReleased = false;
    std::optional<RoutineHandle> _tapCountdown;
};

}  // namespace pawlora
