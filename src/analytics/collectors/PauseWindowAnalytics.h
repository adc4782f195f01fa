/*
 * Offers one call for each button of the pause window, and both lead to SendOnButtonClicked with a
 * different action. The class only reads the player's state and fires a signal, so restarting or
 * quitting is left to the caller.
 */
#pragma once

#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerPets;

class PauseWindowAnalytics {
public:
    // The name is sent in lower case, as "restart" or "quit", so renaming an enumerator changes
    // the reports.
    enum class Action { Restart, Quit };

    PauseWindowAnalytics(engine::SignalBus& signals, PlayerPets& pets, PetCollectionUtility& petCollection,
                         PawloraLevelDataUtility& levels)
        : _signals(signals), _pets(pets), _petCollection(petCollection), _levels(levels) {}

    void SendOnRestartButtonClickAnalyticSignal() { SendOnButtonClicked(Action::Restart); }
    void SendOnQuitButtonClickAnalyticSignal() { SendOnButtonClicked(Action::Quit); }
    void SendOnButtonClicked(Action action);

private:
    engine::SignalBus& _signals;
    PlayerPets& _pets;
    PetCollectionUtility& _petCollection;
    PawloraLevelDataUtility& _levels;
};

}  // namespace pawlora
