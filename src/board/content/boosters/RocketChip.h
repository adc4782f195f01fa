#pragma once

#include <vector>

#include "board/content/boosters/Booster.h"
#include "board/content/reactions/Reaction.h"

namespace pawlora {

class HomingMissileFlightEffect;

/// Hits its four neighbours, then flies to the slot that does most for the open goals. Two rockets make three
/// missiles; a rocket with another booster carries that booster to its target.
class RocketChip : public Booster, public IMixable {
public:
    /// Frees the targets that rockets have claimed.
    class RocketChipStackCleaner : public Reaction {
    public:
        int GetPriority() const override { return 0; }
        ReactionType GetReactionType() const override { return ReactionType::Match; }
        Routine React() override;
    };

    void Describe(Fields& fields) override;

    int Hit(const HitContextPtr& context) override;
    Routine Destroying() override;
    int GetMixingLogicPriority() const override { return _mixingPriority; }
    void Mixing(IChip* secondChip) override;

private:
    /// The slots worth flying to, the best first and equals in random order.
    std::vector<Slot*> FindTargets(const IChip* secondChip) const;
    bool IsCandidate(const Slot& candidate, const IChip* secondChip) const;
    void CollectStraightNeighbouringChips();
    void CollectCrossNeighbouringChips();
    void LiftOff();
    Ref<HomingMissileFlightEffect> LaunchAt(Slot& target) const;

    ContentTemplate<IEffect> _targetingEffect;
    ContentTemplate<HomingMissileFlightEffect> _flightEffect;
    int _mixingPriority = 0;
    Ref<Node> _icon;
    bool _alreadyCollectedNeighbours = false;
};

}  // namespace pawlora
