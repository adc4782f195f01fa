#pragma once

#include "board/content/boosters/BoosterSpawner.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Once armed, puts a booster in the next slot that is touched.
class DebugChipSpawner : public Object {
public:
    void Arm(BoosterSpawner::Mode mode);

private:
    Routine SpawnOnTouch(BoosterSpawner::Mode mode);

    RoutineHandle _waiting;
};

}  // namespace pawlora
