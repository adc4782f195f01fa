#pragma once

#include <optional>

#include "board/content/boosters/BoosterSpawner.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Once armed, puts a booster in the next slot that is touched, and only there.
class DebugChipSpawner : public Object {
public:
    DebugChipSpawner();

    void Arm(BoosterSpawner::Mode mode) { _spawnMode = mode; }
    void Disarm() { _spawnMode.reset(); }
    bool IsArmed() const { return _spawnMode.has_value(); }

private:
    void Tick();

    std::optional<BoosterSpawner::Mode> _spawnMode;
};

}  // namespace pawlora
