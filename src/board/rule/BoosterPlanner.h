#pragma once

#include <vector>

#include "board/kit/Content.h"
#include "board/rule/MatchFinder.h"
#include "contracts/Engine.h"

namespace pawlora {

/// The booster that a shape of match makes.
struct Combination {
    enum class Type { Horizontal, Vertical, Cross, Square, Lined, Any };

    void Describe(Fields& fields);
    bool Fits(const Solution& solution) const;

    Type type = Type::Horizontal;
    int minCount = 4;
    ContentTemplate<IChip> bomb;
};

/// Decides which booster a match makes, where it appears and what the match hits in the end.
class BoosterPlanner {
public:
    /// The first combination that fits wins.
    std::vector<Combination> combinations;
    /// The slots of the player's last swap that have not had a booster from it.
    std::vector<Slot*> lastSwaped;

    void CheckSolutionsForCombinations(std::vector<Solution>& solutions);

private:
    using Condition = bool (*)(const ISlotContent*);
    Slot* GetCenteredSlot(const Solution& solution, Condition passes) const;
};

}  // namespace pawlora
