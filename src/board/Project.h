#pragma once

#include <vector>

#include "board/Kit.h"
#include "board/kit/ComponentAssistant.h"
#include "board/rule/PlayingMode.h"
#include "contracts/Engine.h"

namespace pawlora {

class ISlotContent;
class Slot;
struct HitContext;

/// The board's physics is tuned in board units, of which a cell is 0.7. This is one of them in canvas units.
inline constexpr float BoardUnit = 160;

/// Where the board tells the game, and its own contents, what has happened. They last for the whole run.
struct BoardEvents {
    /// The board is built and about to be shown; `OnLevelStart` follows a frame later.
    Event<> onLevelCreate;
    Event<> OnLevelStart;
    Event<> onStartWaitingNextMove;
    Event<PlayingMode> onPlayingModeChanged;
    /// The player has spent a move, on a swap or on a booster.
    Event<> onSwapSuccess;
    Event<const HitContext&> onHitSolution;

    /// A content is about to go. Each content is announced once; goals count here and neighbours react here.
    Event<ISlotContent&> onSlotContentPrepareToDestroy;
    Event<ISlotContent&> onSlotContentDestroyed;
    Event<> onSomeContentDestroyed;
    Event<> onChipCrush;

    Event<> onScoreChanged;
    Event<> onReachedTheStar;
    Event<> onAllTargetsIsReached;
    Event<> onLevelComplete;
    Event<> onLevelFailed;
    /// After a win, a loss or `onLevelClose`.
    Event<> onLevelEnd;
    /// The player has quit.
    Event<> onLevelClose;

    Event<> onPowerUpUsed;
    Event<> OnAdditionalMovesPurchased;

    Event<const std::vector<Slot*>&> onReleaseStack;
    Event<> onStackCountChanged;
    Event<> onStartFillingStack;
    Event<> onSuperMatch;
};

/// The tuning of the board. Lengths are canvas units at a board scale of 1, times are seconds.
class Project : public ComponentAssistant<Project> {
public:
    static BoardEvents& events() { return PerRun<BoardEvents>(); }

    /// Decides, with the level's number, which colours are in play.
    static int& randomSeed();
    static void DrawRandomSeed();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    float chip_start_velosity = 1 * BoardUnit;
    float chip_acceleration = 25 * BoardUnit;
    float chip_max_velocity = 25 * BoardUnit;
    float explosion_multiplier = 1;
    /// The width of a cell.
    float slot_offset = 0.7f * BoardUnit;
    float swap_duration = 0.25f;
    /// How long chips wait before they fall into a match's place.
    float after_match_delay = 0.1f;
    /// A swipe counts once it is longer than half of this.
    float swap_sensivity = 0.5f * BoardUnit;
};

}  // namespace pawlora
