#include "app/debug/DebugChipSpawner.h"

#include "board/ControlAssistant.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace pawlora {

DebugChipSpawner::DebugChipSpawner() {
    // Right after the touches of the frame are read.
    World::Current().On(Stage::Input).Subscribe(*this, &DebugChipSpawner::Tick);
}

void DebugChipSpawner::Tick() {
    if (!_spawnMode || !InputSystem::Get().Pointer().Began || ControlAssistant::IsOverUI()) return;
    // A touch beside the board leaves the spawner armed.
    Slot* touched = ControlAssistant::GetSlotFromTouch();
    if (!touched) return;
    BoosterSpawner::Spawn(*std::exchange(_spawnMode, std::nullopt), *touched);
}

}  // namespace pawlora
