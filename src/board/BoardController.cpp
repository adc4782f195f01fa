/*
 * Slides the board between its hidden and its shown place, one slide at a time. `Slide` raises
 * `_animate` and its tween lowers it on completion, and both routines wait for that flag before
 * they start a slide of their own.
 */
#include "board/BoardController.h"

#include "contracts/GameplaySignals.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<BoardController> registerBoardController{"BoardController"};

void BoardController::OnCreate() {
    ComponentAssistant::OnCreate();
    // The scene's position must be read before the node is moved to 0, for it is kept nowhere
    // else.
    const Vec2 shown = GetNode().LocalPosition();
    _shownX = shown.x;
    GetNode().SetLocalPosition({0, shown.y});
}

void BoardController::ShowBoard() {
    StartRoutine(ShowBoardRoutine(1));
}

Routine BoardController::ShowBoardRoutine(float duration) {
    while (_animate) co_yield NextFrame;
    if (std::exchange(_firstShowFlag, false)) duration = 0;
    co_yield Slide(_shownX, duration);
}

Routine BoardController::HideBoardRoutine(float duration) {
    while (_animate) co_yield NextFrame;
    _signals->Fire(ActivateAntiGravitationEffectSignal{.IsActive = false});
    // Not awaited: the tween runs on after the routine ends. A duration of 2 returns after 1
    // second, one of 0.5 after 0.5.
    Slide(0, duration);
    co_yield Seconds(std::min(duration, 1.0f));
}

void BoardController::PunchBoard() {
    // Ends the punch still running, so that two never drive the scale at once.
    _punch.Kill(true);
    _punch = PunchScale(*this, Vec2(-0.05f), 0.3f, 10, 1);
}

Tween BoardController::Slide(float x, float duration) {
    _animate = true;
    return LocalMoveXTo(*this, x, duration).Ease(Ease::InOutBack).OnComplete([this] { _animate = false; });
}

}  // namespace pawlora
