#pragma once

#include "board/Project.h"
#include "contracts/GameplaySignals.h"

namespace pawlora {

/// Passes the start and the end of each level on as signals, for code that does not know the board.
class GameplayEventsWrapper : public Object {
public:
    explicit GameplayEventsWrapper(SignalBus& signals) {
        BoardEvents& board = Project::events();
        board.OnLevelStart.Subscribe(*this, [&signals] { signals.Fire<LevelStartedSignal>(); });
        board.onLevelComplete.Subscribe(*this, [&signals] { signals.Fire<LevelCompletedSignal>(); });
        board.onLevelFailed.Subscribe(*this, [&signals] { signals.Fire<LevelFailedSignal>(); });
    }
};

}  // namespace pawlora
