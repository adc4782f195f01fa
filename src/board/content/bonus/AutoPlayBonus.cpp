/*
 * Plays one move per run of Logic, the one with the greatest potential, at ten times normal speed.
 * It waits until no gravity lockers remain before it looks at the board, and burns the leftover
 * moves for score if no move can be found.
 */
#include "board/content/bonus/AutoPlayBonus.h"

#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<AutoPlayBonus> registerAutoPlayBonus{"AutoPlayBonus"};

static constexpr float SpeedUp = 10;
static constexpr int PointsPerUnplayedMove = 100;
static constexpr Seconds BurnPause = 0.1f;

Routine AutoPlayBonus::Logic() {
    Time::SetScale(SpeedUp);
    while (!ISlotContent::gravityLockers().empty()) co_yield NextFrame;

    SessionInfo& session = *SessionInfo::current();
    // Throws on another kind of rule, so IsCompatibleWith must hold beforehand.
    auto& rule = dynamic_cast<MatchThreeSwapRule&>(*session.rule);
    // Shuffle is tried only when there is no move; if it fails too, the rest is burnt.
    if (!rule.IsThereAnyMoves() && !rule.Shuffle()) {
        co_yield BurnOut();
        co_return;
    }
    const Move best = Utils::GetMax(rule.FindMoves(), &Move::potencial);
    session.BurnMove();
    Routine swap = rule.SwapByPlayerRoutine(Slot::HasSlot(best.from), Slot::HasSlot(best.to));
    co_yield std::move(swap);
}

Routine AutoPlayBonus::BurnOut() {
    // Runs until BurnMove fails; three successful burns score 300.
    while (SessionInfo::current()->BurnMove()) {
        SessionInfo::current()->AddScorePoint(PointsPerUnplayedMove);
        co_yield BurnPause;
    }
}

bool AutoPlayBonus::IsComplete() const {
    return SessionInfo::current()->OutOfLimit();
}

bool AutoPlayBonus::IsCompatibleWith(const LevelRule& rule) const {
    return dynamic_cast<const MatchThreeSwapRule*>(&rule) != nullptr;
}

}  // namespace pawlora
