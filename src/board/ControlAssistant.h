#pragma once

#include <functional>

#include "board/Kit.h"
#include "board/kit/ComponentAssistant.h"
#include "contracts/Engine.h"
#include "engine/input/InputSystem.h"

namespace pawlora {

class LevelRule;
class Slot;

enum class ControlMode {
    Regular,    ///< The level rule reads the pointer.
    Click,      ///< Presses pick slots, for a power-up.
    Autopilot,  ///< The board takes no input.
};

/// Routes the pointer to the board.
class ControlAssistant : public ComponentAssistant<ControlAssistant> {
public:
    static bool IsOverUI();
    /// A session is playing and the game is not paused.
    static bool IsControl();
    /// The slot that takes input at a point of the world, or null.
    static Slot* SlotAt(Vec2 point);
    static Slot* GetSlotFromTouch();

    /// Runs on the rule, for as long as that lives.
    Routine ControlRoutine(Ref<LevelRule> rule);
    /// Input has been possible for long enough, and a press would be seen.
    bool IsListening() const { return _listeningFrame == Time::Frame(); }

    void ChangeMode(ControlMode mode) { _currentMode = mode; }
    ControlMode GetMode() const { return _currentMode; }

    /// In click mode. The slot is null when the press hit something else on the board.
    Event<Slot*> onClickOnSlot;
    Event<> OnClickElsewhere;
    bool DetectOnClickElsewhere = true;

private:
    void Route(LevelRule& rule);
    void ClickControl(const PointerState& pointer, bool isOverUi);

    ControlMode _currentMode = ControlMode::Regular;
    int64_t _listeningFrame = -1;
};

/// What power-ups need of the control assistant. It does nothing while there is none.
class ControlAssistantEvents {
public:
    void ChangeControlModeToRegular();
    void ChangeControlModeToClick();

    /// A callback ends with its owner, or when the owner's are removed.
    void AddClickOnBoardAction(Object& owner, std::function<void(Slot*)> onClickBoardSlot);
    void RemoveClickOnBoardAction(const Object& owner);
    void AddClickElseWhere(Object& owner, std::function<void()> handleCancelling);
    void RemoveClickElseWhere(const Object& owner);
};

}  // namespace pawlora
