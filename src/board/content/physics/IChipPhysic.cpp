/*
 * Chooses the falling rules by name and holds the simple ones, which draw at random among the free
 * targets of a slot's own falling ways.
 */
#include "board/content/physics/IChipPhysic.h"

#include "board/content/physics/RealisticChipPhysic.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"

namespace pawlora {

std::unique_ptr<IChipPhysic> IChipPhysic::Create(std::string_view name) {
    if (name == "Realistic") return std::make_unique<RealisticChipPhysic>();
    return std::make_unique<StraightChipPhysic>();
}

bool IChipPhysic::IsAvailableForFalling(const Slot* slot) {
    // A slot that is locked for falling counts as taken even when it is empty.
    return slot && !slot->GetCurrentContent() && !slot->IsLockedForFalling;
}

Slot* StraightChipPhysic::GetFallingSlot(const Slot& slot) const {
    std::vector<Slot*> free;
    for (const Slot::FallingWay& way : slot.falling) {
        if (IsAvailableForFalling(way.target)) free.push_back(way.target);
    }
    return Utils::GetRandom(free);
}

}  // namespace pawlora
