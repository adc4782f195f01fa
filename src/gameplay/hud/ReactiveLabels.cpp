/*
 * Feeds two labels with numbers they observe: the moves of the current session and the player's
 * next level. The moves belong to a session, so that label subscribes again at each level start.
 */
#include "gameplay/hud/ReactiveLabels.h"

#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "state/PlayerProgress.h"

namespace pawlora {

static const RegisterComponent<MovesReactiveLabel> registerMovesLabel{"MovesReactiveLabel"};
static const RegisterComponent<CurrentLevelReactiveLabel> registerLevelLabel{"CurrentLevelReactiveLabel"};

void MovesReactiveLabel::Construct(SignalBus& signals) {
    signals.Subscribe<LevelStartedSignal>(*this, &MovesReactiveLabel::SubscribeOnLevelStart);
}

void MovesReactiveLabel::SubscribeOnLevelStart() {
    _subscription = Subscribe();
}

Subscription MovesReactiveLabel::Subscribe() {
    // Cancelled first, so the previous session's count stops writing to the label even when there
    // is no session now and the result is empty.
    _subscription.Cancel();
    SessionInfo* session = SessionInfo::current();
    if (!session) return {};
    return session->GetMovesCountObservable().Subscribe(*this,
                                                        [this](int moves) { UpdateLabel(std::to_string(moves)); });
}

Subscription CurrentLevelReactiveLabel::Subscribe() {
    // Reads `_progress` without a test, so Construct must have run.
    return _progress->NextLevelNumber.Subscribe(*this, [this](int level) { UpdateLabel(std::to_string(level)); });
}

}  // namespace pawlora
