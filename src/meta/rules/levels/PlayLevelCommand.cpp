/*
 * Subscribes to both signals on construction and passes each on: one records the win in the level
 * catalogue, the other has the session assistant play the next level. Recording a win starts no
 * level by itself.
 */
#include "meta/rules/levels/PlayLevelCommand.h"

#include "board/session/SessionAssistant.h"
#include "contracts/GameplaySignals.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

PlayLevelCommand::PlayLevelCommand(PawloraLevelDataUtility& levels, SignalBus& signals) : _levels(levels) {
    signals.Subscribe<IncrementLevelSignal>(*this, &PlayLevelCommand::IncrementLevel);
    signals.Subscribe<PlayLevelSignal>(*this, &PlayLevelCommand::PlayLevel);
}

void PlayLevelCommand::IncrementLevel() {
    _levels.UpdatePlayerProgressAndIncrementNextLevelNumber();
}

void PlayLevelCommand::PlayLevel() {
    SessionAssistant::main()->PlayNextLevel();
}

}  // namespace pawlora
