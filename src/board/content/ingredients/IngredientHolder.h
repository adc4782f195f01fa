#pragma once

#include "board/content/modifiers/ISlotModifier.h"
#include "board/content/reactions/Reaction.h"

namespace pawlora {

/// Marks a slot in which ingredients are collected.
class IngredientHolder : public ISlotModifier, public IGoalExclusive {
public:
    static bool IsTagVisible(const SlotSettings& slot);

    /// Turns to face the way that chips arrive.
    void Setup() override;
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

    /// The direction in which chips fall into the slot.
    Side GetFromFallingSide() const;
};

/// Collects the ingredients that stand on holders, again and again until no more arrive.
class IngredientReaction : public Reaction {
public:
    int GetPriority() const override { return 100; }
    ReactionType GetReactionType() const override { return ReactionType::Match; }
    Routine React() override;
};

}  // namespace pawlora
