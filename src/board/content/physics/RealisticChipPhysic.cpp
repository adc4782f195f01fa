/*
 * Lets a chip fall straight where it can and slide diagonally where it cannot. GenerateFallingPath
 * collects the slots that generators feed and ranks the others around them; GetFallingSlot
 * consults both through CanSlide. The paths are therefore rebuilt whenever the board enters
 * Gravity mode.
 */
#include "board/content/physics/RealisticChipPhysic.h"

#include "board/Project.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "engine/core/Random.h"

namespace pawlora {

static bool HoldsLooseChip(const Slot* slot) {
    return slot && slot->chip() && !slot->block();
}

void RealisticChipPhysic::Initialize() {
    Project::events().onPlayingModeChanged.Subscribe(*this, [this](PlayingMode mode) {
        if (mode == PlayingMode::Gravity) GenerateFallingPath();
    });
}

void RealisticChipPhysic::GenerateFallingPath() {
    _straightSlots.clear();
    std::vector<const Slot*> reached;
    const auto reach = [&](const Slot* slot) {
        // A slot is taken up only on its first insertion, so ways that meet or form a loop still
        // come to an end.
        if (slot && !slot->block() && _straightSlots.insert(slot).second) reached.push_back(slot);
    };

    for (const Slot* slot : Slot::all()) {
        if (slot->HasGenerator()) reach(slot);
    }
    // An index is used because `reach` appends to this vector during the loop, which may
    // invalidate iterators.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Slot::FallingWay& way : reached[i]->falling) reach(way.target);
    }
    // Ranking waits until the set is complete, since RankSideSlot passes over the slots in it.
    for (const Slot* slot : reached) RankSlotsBelow(*slot, 1);
}

// Slots straight below get the given rank and those diagonally below one more: from rank 2, they
// get 2 and 3.
void RealisticChipPhysic::RankSlotsBelow(const Slot& slot, int priority) const {
    for (const Slot::FallingWay& way : slot.falling) {
        RankSideSlot(way.target, priority);
        RankSideSlot(slot[RotateSide(way.side, 1)], priority + 1);
        RankSideSlot(slot[RotateSide(way.side, -1)], priority + 1);
    }
}

// A slot keeps its first rank for the rest of the level.
void RealisticChipPhysic::RankSideSlot(Slot* slot, int priority) const {
    if (!slot || slot->block() || slot->IsPrioritySet() || _straightSlots.contains(slot)) return;
    slot->GeneratorPriority = priority;
    RankSlotsBelow(*slot, priority);
}

Slot* RealisticChipPhysic::GetFallingSlot(const Slot& slot) const {
    if (!slot.gravity || slot.falling.empty()) return nullptr;

    const auto open =
        std::ranges::find_if(slot.falling, [](const Slot::FallingWay& way) { return way.target != nullptr; });
    // At the end of its way a chip still leans that way: were it to slide down, a sideways flow could carry it back.
    const Slot::FallingWay way = open != slot.falling.end() ? *open : slot.falling.front();
    if (IsAvailableForFalling(way.target)) return way.target;

    // A chip held from both ends may slide only where the slot above the target is missing or
    // blocked.
    const bool wedged = (!way.target || HoldsLooseChip(way.target)) && HoldsLooseChip(slot[MirrorSide(way.side)]);
    Slot* left = slot[RotateSide(way.side, -1)];
    Slot* right = slot[RotateSide(way.side, 1)];
    if (!CanSlide(slot, left, way.side, wedged)) left = nullptr;
    if (!CanSlide(slot, right, way.side, wedged)) right = nullptr;
    if (left && right) return Random::Game().Value() > 0.5f ? left : right;
    return left ? left : right;
}

bool RealisticChipPhysic::CanSlide(const Slot& from, const Slot* target, Side fallSide, bool wedged) const {
    if (!IsAvailableForFalling(target)) return false;
    const Slot* feeder = target->Near(MirrorSide(fallSide));
    if (!feeder || feeder->block()) return true;
    if (feeder->chip() || wedged) return false;
    // The slot above the target is open but empty here. From rank 2 a chip may slide to rank 2 or
    // 3, but not back to 1.
    return !_straightSlots.contains(target) && target->GeneratorPriority >= from.GeneratorPriority;
}

}  // namespace pawlora
