/*
 * Builds one set of reactions, drops those that are not suitable and sorts the rest by rising
 * priority.
 */
#include "board/content/reactions/Reaction.h"

#include "board/content/blocks/Ice.h"
#include "board/content/boosters/RocketChip.h"
#include "board/content/chips/FleaChip.h"
#include "board/content/ingredients/IngredientHolder.h"

namespace pawlora {

std::vector<std::unique_ptr<Reaction>> Reaction::GetReactions() {
    std::vector<std::unique_ptr<Reaction>> reactions;
    reactions.push_back(std::make_unique<IceReaction>());
    reactions.push_back(std::make_unique<FleaReaction>());
    reactions.push_back(std::make_unique<RocketChip::RocketChipStackCleaner>());
    reactions.push_back(std::make_unique<IngredientReaction>());

    std::erase_if(reactions, [](const auto& reaction) { return !reaction->IsSuitable(); });
    // The sort is stable, so reactions of equal priority run in the order in which they were added
    // above.
    std::ranges::stable_sort(reactions, {}, &Reaction::GetPriority);
    return reactions;
}

}  // namespace pawlora
