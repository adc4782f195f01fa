#pragma once

#include <memory>
#include <string_view>

#include "board/rule/MatchThreeSwapRule.h"
#include "board/session/SessionInfo.h"
#include "engine/host/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace pawlora {

/// The session's rule waits for the player, and no swap is under way.
bool IsBoardWaiting();
/// A session has been started, and its board is gone.
bool IsLevelOver();
/// The middle of a cell of the running board, in the world. Throws when there is no slot.
Vec2 CellCenter(int2 cell);

/// A headless world with the board and nothing else: no panels, no windows, no meta game. Tests and the balancing tool
/// play on it. There is one at a time.
class BareBoard {
public:
    explicit BareBoard(uint64_t seed = 1);
    ~BareBoard();

    /// Makes this design the only level, and starts it as the gameplay scene would: a save of it is resumed.
    void Open(std::string_view designXml);
    /// As Open, but runs no frame.
    void Start(std::string_view designXml);
    /// As Open, but starts nothing.
    void SetLevel(std::string_view designXml);
    /// Drops the world without warning and opens the level again, on the same stored settings.
    void Reopen();

    void Step(int frames = 1);
    /// Runs until the board listens for the player's next move or the level is over. Throws if neither ever happens.
    void Settle();

    // These are pointer events, and leave the board to react.
    void Swipe(int2 from, int2 to);
    void Tap(int2 cell);

    /// The bot plays until the level is over or out of moves. True when the goals are reached.
    bool PlayOut();

    HeadlessPlatform& Platform() { return _platform; }
    Application& App() { return *_application; }

private:
    void Launch();
    void Touch(PointerPhase phase, Vec2 point);

    uint64_t _seed;
    std::string _designXml;
    HeadlessPlatform _platform;
    std::unique_ptr<Application> _application;
};

}  // namespace pawlora
