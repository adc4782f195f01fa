/*
 * Implements the power-ups that hit slots around an aimed one. Perform is the common path: for
 * each target it walks the offsets from Reach, passes over what Spares protects, hits the rest and
 * finally settles the board. The subclasses supply only those two answers and a targets provider.
 */
#include "pets/rules/powerups/HittingPowerUps.h"

#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"
#include "pets/rules/powerups/TargetsProviders.h"

namespace pawlora {

static const RegisterComponent<ScratchPowerUp> registerScratch{"ScratchPowerUp"};
static const RegisterComponent<RemoveChipsInSelectedDirectionPowerUp> registerLine{
    "RemoveChipsInSelectedDirectionPowerUp"};
static const RegisterComponent<CollectSelectedChipPowerUp> registerCollect{"CollectSelectedChipPowerUp"};

void HittingPowerUp::Describe(Fields& fields) {
    PowerUp::Describe(fields);
    fields("effect", _collectionFX);
}

void HittingPowerUp::Perform(const TargetSlots& targetSlots) {
    if (!IsAimed(targetSlots)) return;

    auto* swapRule = dynamic_cast<MatchThreeSwapRule*>(&Rule());
    for (const Ref<Slot>& aimed : targetSlots) {
        for (const int2 offset : Reach()) {
            // An offset can fall where the field has no slot, as at its edge. Only that step is
            // skipped.
            Slot* slot = Slot::HasSlot(aimed->position + offset);
            if (!slot || Spares(*slot)) continue;

            slot->HitAndScore();
            // Names the aimed slot, not the one just hit, and only under a match-three swap rule.
            if (swapRule) swapRule->PreferForBooster(*aimed);
            if (_collectionFX) _collectionFX.Instantiate(slot->GetNode());
        }
    }
    // Runs once after the last hit, so the board resolves all of them together.
    SettleBoard();
}

ScratchPowerUp::ScratchPowerUp() : HittingPowerUp(std::make_unique<WithoutIngredientsAndBombsTargetProvider>()) {}

bool ScratchPowerUp::Spares(const Slot& slot) const {
    return HoldsBooster(slot);
}

RemoveChipsInSelectedDirectionPowerUp::RemoveChipsInSelectedDirectionPowerUp()
    : HittingPowerUp(std::make_unique<WithoutIngredientsAndBombsTargetProvider>()) {}

void RemoveChipsInSelectedDirectionPowerUp::Describe(Fields& fields) {
    HittingPowerUp::Describe(fields);
    fields("direction", _direction);
    fields("length", _amountOfChipsToDestroy);
}

HittingPowerUp::Offsets RemoveChipsInSelectedDirectionPowerUp::Reach() const {
    // Length 5 gives half 2 and steps -2 to 2. Length 4 gives half 1, hence three slots.
    const int half = (_amountOfChipsToDestroy - 1) / 2;
    Offsets line;
    for (int step = -half; step <= half; ++step) {
        line.push_back(_direction == DestroyingDirection::Horizontal ? int2{step, 0} : int2{0, step});
    }
    return line;
}

bool RemoveChipsInSelectedDirectionPowerUp::Spares(const Slot& slot) const {
    // A block lifts the protection, so a covered booster's slot is hit here, unlike in
    // ScratchPowerUp.
    return HoldsBooster(slot) && !slot.block();
}

CollectSelectedChipPowerUp::CollectSelectedChipPowerUp()
    : HittingPowerUp(std::make_unique<WithoutIngredientsTargetsProvider>()) {}

}  // namespace pawlora
