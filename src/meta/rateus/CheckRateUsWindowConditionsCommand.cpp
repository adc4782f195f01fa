/*
 * Answers its signal by opening either the map or the rate-us window, and in the second case
 * leaves it to that window to open the map once answered.
 */
#include "meta/rateus/CheckRateUsWindowConditionsCommand.h"

#include "contracts/SceneSignals.h"
#include "contracts/WindowSignals.h"
#include "meta/rateus/RateUsHistory.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

CheckRateUsWindowConditionsCommand::CheckRateUsWindowConditionsCommand(RateUsHistory& history,
                                                                       PetCollectionUtility& pets, SignalBus& signals)
    : _history(history), _pets(pets), _signals(signals) {
    signals.Subscribe<CheckRateUsWindowConditionsSignal>(*this, &CheckRateUsWindowConditionsCommand::Execute);
}

void CheckRateUsWindowConditionsCommand::Execute() {
    // At pet level 1 the history is not even consulted, so no question is put however long the
    // game has run.
    if (_pets.GetCurrentPetLevel() != 1 && _history.MayAsk(Time::LocalNow(), Time::UnscaledNow())) {
        _signals.Fire(CloseWindowSignal{});
        _signals.Fire(ShowWindowSignal{WindowType::RATE_US_WINDOW});
    } else {
        _signals.Fire(OpenMapSceneSignal{});
    }
}

}  // namespace pawlora
