#pragma once

#include "board/content/chips/IChip.h"

namespace pawlora {

/// A chip to be brought down to a holder. Nothing else takes it off the board.
class IngredientChip : public IChip,
                       public IDestroyable,
                       public IGeneratedWithCondition,
                       public IGoalExclusive,
                       public IPowerUpImmune {
public:
    /// The match in which an ingredient was last collected. None is dropped in an earlier one.
    static int& lastDestroyDate();
    /// Whether the slot's generator drops ingredients.
    static bool IsTagVisible(const SlotSettings& slot);

    int Hit(const HitContextPtr& context) override;
    int destroyReward() const override { return 1; }
    Routine Destroying() override;
    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

    /// Cracks open on a holder, the first time that it is asked to.
    Routine AnimateChip();

private:
    bool _alreadyAnimated = false;
};

}  // namespace pawlora
