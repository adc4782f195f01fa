/*
 * Selects the slots a power-up can be aimed at: GetTargets walks the active slots and keeps those
 * that the subclass's IsTarget accepts. The rules differ in how they treat blocks and empty slots.
 */
#include "pets/rules/powerups/TargetsProviders.h"

#include "board/content/Capabilities.h"
#include "board/content/chips/FleaChip.h"
#include "board/content/ingredients/IngredientChip.h"
#include "board/field/Slot.h"

namespace pawlora {

namespace {

// An empty slot gives false, as a dynamic_cast of a null pointer is null. A negated test therefore
// lets empty slots through, and rules that refuse them check slot.chip() too.
template <class Kind>
bool Holds(const Slot& slot) {
    return dynamic_cast<const Kind*>(slot.chip()) != nullptr;
}

}  // namespace

bool HoldsBooster(const Slot& slot) {
    return Holds<IBomb>(slot);
}

std::vector<Ref<Slot>> ITargetsProvider::GetTargets() const {
    std::vector<Ref<Slot>> targets;
    for (Slot* slot : Slot::allActive()) {
        if (IsTarget(*slot)) targets.emplace_back(slot);
    }
    return targets;
}

bool OnlyBoostersTargetsProvider::IsTarget(const Slot& slot) const {
    return !slot.block() && HoldsBooster(slot);
}

bool OnlyChipsTargetsProvider::IsTarget(const Slot& slot) const {
    return !slot.block() && slot.chip() && !Holds<IPowerUpImmune>(slot) && !HoldsBooster(slot) &&
           !Holds<FleaChip>(slot);
}

bool WithoutIngredientsTargetsProvider::IsTarget(const Slot& slot) const {
    return !Holds<IngredientChip>(slot);
}

bool WithoutIngredientsAndBombsTargetProvider::IsTarget(const Slot& slot) const {
    return slot.block() || (slot.chip() && !Holds<IngredientChip>(slot) && !HoldsBooster(slot));
}

}  // namespace pawlora
