#pragma once

#include <vector>

#include "board/content/boosters/Booster.h"

namespace pawlora {

class StrikeEffect;

/// The colour bomb. It strikes every chip of one colour: that of the chip it is swapped with, or else the most
/// abundant. Mixed with a booster it plants a copy of that on each; mixed with its like it strikes everything.
class NodeBomb : public Booster, public IMixable {
public:
    void Describe(Fields& fields) override;

    int destroyReward() const override { return 5; }
    Routine Destroying() override;
    int GetMixingLogicPriority() const override { return _mixingPriority; }
    void Mixing(IChip* secondChip) override;

private:
    std::vector<Slot*> GetTargets(const IChip* secondChip, ItemColor color) const;

    int _mixingPriority = 0;
    ContentTemplate<StrikeEffect> _rocketEffect;
};

}  // namespace pawlora
