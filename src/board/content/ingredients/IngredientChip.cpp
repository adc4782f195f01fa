/*
 * An ingredient gives way only to a reaction's hit while its slot has a holder, and it records the
 * match date as it is destroyed. Ingredients share that date, and the condition for dropping new
 * ones reads it.
 */
#include "board/content/ingredients/IngredientChip.h"

#include "board/content/ingredients/IngredientHolder.h"
#include "board/content/ingredients/IngredientsGoal.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

static const RegisterComponent<IngredientChip> registerIngredientChip{"IngredientChip"};

namespace {

constexpr std::string_view COCONUT_EXPLODE = "animation";
constexpr Seconds CrackingTime = 0.33f;

struct LastCollection {
    int MatchDate = 0;
};

}  // namespace

int& IngredientChip::lastDestroyDate() {
    return PerRun<LastCollection>().MatchDate;
}

bool IngredientChip::IsTagVisible(const SlotSettings& slot) {
    return std::ranges::any_of(slot.content, [](const SlotContent& record) {
        return record.name == "Generator" && record["condition_Ingredient"].Bool();
    });
}

int IngredientChip::Hit(const HitContextPtr& hit) {
    // A bomb's hit ends here with 0, even on a holder, and plays no sound.
    if (!hit || hit->reason != HitReason::Reaction || !slot->GetModifier<IngredientHolder>()) return 0;
    PlaySound("Destroying");
    return IChip::Hit(hit);
}

Routine IngredientChip::Destroying() {
    lastDestroyDate() = SessionInfo::current()->rule->matchDate;
    co_yield NextFrame;
}

bool IngredientChip::GenerationCondition() const {
    const SessionInfo& session = *SessionInfo::current();
    // The date of the last collection itself passes: after one at 7, a date of 6 is refused and 7
    // is allowed.
    if (session.IsCompleteTarget<IngredientsGoal>() || session.rule->matchDate < lastDestroyDate()) return false;
    // With 2 allowed at once, a third ingredient waits until one has gone. The limit is read from
    // the first ingredients goal, so the level must have one.
    return Count<IngredientChip>() < GetAll<IngredientsGoal>().front()->activeCount();
}

bool IngredientChip::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    return dynamic_cast<const IngredientsGoal*>(&goal) != nullptr;
}

Routine IngredientChip::AnimateChip() {
    // The flag is set before the wait, so a second call made during the cracking ends at once.
    if (std::exchange(_alreadyAnimated, true)) co_return;
    GetNode().GetInChildren<Skeleton>()->Play(COCONUT_EXPLODE);
    co_yield CrackingTime;
}

}  // namespace pawlora
