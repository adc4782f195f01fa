#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class PlayerResources;

/// Adds the stars of a completed level to the player's.
class MatchThreeStarsCollector : public Object, public IInitializable {
public:
    MatchThreeStarsCollector(SignalBus& signals, PlayerResources& resources)
        : _signals(signals), _resources(resources) {}

    void Initialize() override;

private:
    SignalBus& _signals;
    PlayerResources& _resources;
};

}  // namespace pawlora
