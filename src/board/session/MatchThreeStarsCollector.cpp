/*
 * Subscribes to the level-completed signal and, when it fires, adds the current session's star
 * count to the player's stored stars.
 */
#include "board/session/MatchThreeStarsCollector.h"

#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "state/PlayerResources.h"

namespace pawlora {

void MatchThreeStarsCollector::Initialize() {
    _signals.Subscribe<LevelCompletedSignal>(
        *this, [this] { _resources.Stars.Set(_resources.Stars.Value() + SessionInfo::current()->GetStarCount()); });
}

}  // namespace pawlora
