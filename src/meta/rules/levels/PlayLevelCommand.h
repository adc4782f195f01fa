#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class PawloraLevelDataUtility;

/// Answers the two signals that lead from one level to the next.
class PlayLevelCommand : public Object {
public:
    PlayLevelCommand(PawloraLevelDataUtility& levels, SignalBus& signals);

    void IncrementLevel();
    /// In the gameplay scene that is already open.
    void PlayLevel();

private:
    PawloraLevelDataUtility& _levels;
};

}  // namespace pawlora
