/*
 * A holder turns its picture by the way chips fall into its slot, and the reaction hits the
 * ingredients that stand on active holders. When it has hit some, it asks for gravity and another
 * pass, so that those which arrive next are taken too.
 */
#include "board/content/ingredients/IngredientHolder.h"

#include "board/content/ingredients/IngredientChip.h"
#include "board/content/ingredients/IngredientsGoal.h"
#include "board/design/SlotSettings.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<IngredientHolder> registerIngredientHolder{"IngredientHolder"};

/// Lets the collected ingredients fly off before the board is judged again.
static constexpr Seconds CollectionPause = 1;

bool IngredientHolder::IsTagVisible(const SlotSettings& slot) {
    return slot.HasContent("IngredientHolder");
}

// The picture points down.
void IngredientHolder::Setup() {
    GetNode().SetRotation(ToAngle(GetFromFallingSide()) + 90);
}

bool IngredientHolder::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    return dynamic_cast<const IngredientsGoal*>(&goal) != nullptr;
}

Side IngredientHolder::GetFromFallingSide() const {
    for (Side side : allSides) {
        const Slot* neighbour = slot->Near(side);
        if (!neighbour) continue;
        // The neighbour's own list tells where it sends chips, and the entry that leads here
        // carries the direction.
        const auto way = std::ranges::find(neighbour->falling, slot.Get(), &Slot::FallingWay::target);
        if (way != neighbour->falling.end()) return way->side;
    }
    // No neighbour feeds this slot, so chips are taken to fall downwards.
    return Side::Bottom;
}

Routine IngredientReaction::React() {
    // Cleared on every pass, before the early return. A pass that collects nothing leaves it at 0,
    // which holds back no match date from 0 up.
    IngredientChip::lastDestroyDate() = 0;
    const auto holders = ILiveContent::GetAll<IngredientHolder>([](const IngredientHolder& holder) {
        return holder.isActiveContent() && dynamic_cast<IngredientChip*>(holder.slot->chip());
    });
    if (holders.empty()) co_return;

    const HitContextPtr collection = HitContext::Create(HitReason::Reaction);
    for (const auto& holder : holders) holder->slot->chip()->Hit(collection);
    co_yield ReactionResult::GravityAndRepeate;
    co_yield CollectionPause;
}

}  // namespace pawlora
