#pragma once

#include "board/Kit.h"
#include "board/kit/ComponentAssistant.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// Slides the board into view and out of it, and shakes it. Its parent stands off the screen: the board is hidden at
/// a local x of 0, and shown where the scene places it.
class BoardController : public ComponentAssistant<BoardController> {
public:
    void Construct(SignalBus& signals) { _signals = &signals; }
    void OnCreate() override;

    /// The first show of a scene is instant.
    void ShowBoard();
    /// A slide waits for the one before it to end.
    Routine ShowBoardRoutine(float duration);
    /// Ends one second into the slide.
    Routine HideBoardRoutine(float duration = 2);
    void PunchBoard();

    bool IsSliding() const { return _animate; }

private:
    Tween Slide(float x, float duration);

    SignalBus* _signals = nullptr;
    float _shownX = 0;
    bool _animate = false;
    bool _firstShowFlag = true;
    Tween _punch;
};

}  // namespace pawlora
