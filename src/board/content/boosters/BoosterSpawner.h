#pragma once

namespace pawlora {

class IChip;
class Slot;

/// Puts boosters on the board outside of any match, for power-ups and the debug tools. Each call answers the new
/// booster, or null when there is no board.
namespace BoosterSpawner {

enum class Mode { Rocket, Horizontal, Vertical, Bomb, Ball };

/// With `isDestroyingCurrentSlot`, goals and neighbours hear of the chip that is replaced.
IChip* Spawn(Mode mode, Slot& slot, bool isDestroyingCurrentSlot = true);

inline IChip* SpawnRocketBomb(Slot& slot, bool isDestroyingCurrentSlot = true) {
    return Spawn(Mode::Rocket, slot, isDestroyingCurrentSlot);
}
inline IChip* SpawnHorizontalBomb(Slot& slot, bool isDestroyingCurrentSlot = true) {
    return Spawn(Mode::Horizontal, slot, isDestroyingCurrentSlot);
}
inline IChip* SpawnVerticalBomb(Slot& slot, bool isDestroyingCurrentSlot = true) {
    return Spawn(Mode::Vertical, slot, isDestroyingCurrentSlot);
}
inline IChip* SpawnSimpleBomb(Slot& slot, bool isDestroyingCurrentSlot = true) {
    return Spawn(Mode::Bomb, slot, isDestroyingCurrentSlot);
}
inline IChip* SpawnBallBomb(Slot& slot, bool isDestroyingCurrentSlot = true) {
    return Spawn(Mode::Ball, slot, isDestroyingCurrentSlot);
}

}  // namespace BoosterSpawner

}  // namespace pawlora
