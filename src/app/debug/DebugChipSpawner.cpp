#include "app/debug/DebugChipSpawner.h"

#include "board/ControlAssistant.h"
#include "engine/input/InputSystem.h"

namespace pawlora {

void DebugChipSpawner::Arm(BoosterSpawner::Mode mode) {
    _waiting.Stop();
    _waiting = StartRoutine(SpawnOnTouch(mode));
}

Routine DebugChipSpawner::SpawnOnTouch(BoosterSpawner::Mode mode) {
    Slot* touched = nullptr;
    while (!touched) {
        co_yield NextFrame;
        if (InputSystem::Get().Pointer().Held && !ControlAssistant::IsOverUI())
            touched = ControlAssistant::GetSlotFromTouch();
    }
    BoosterSpawner::Spawn(mode, *touched);
}

}  // namespace pawlora
