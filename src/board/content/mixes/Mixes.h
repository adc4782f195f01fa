#pragma once

#include "board/content/Capabilities.h"
#include "board/content/boosters/LineBlast.h"
#include "board/content/mixes/IChipMix.h"

namespace pawlora {

/// Hits the two rings round the swap, one after the other.
class BigExplosionMix : public IChipMix {
public:
    void Prepare(IChip& firstChip, IChip& secondChip) override;

protected:
    Routine Destroying() override;

private:
    std::vector<Slot*> Ring(int distance) const;

    int2 _position;
};

/// Fires lines from the swap, as a line bomb does.
class CrossExplosionMix : public IChipMix {
public:
    void Describe(Fields& fields) override;
    void Prepare(IChip& firstChip, IChip& secondChip) override;

protected:
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Routine Destroying() override;

private:
    LineBlast _blast;
    int2 _position;
};

/// Leaves the mix to the booster with the higher mixing priority; on a tie, to the second.
class IMixableChipMix : public IChipMix {
public:
    /// Throws when neither chip can lead.
    void Prepare(IChip& firstChip, IChip& secondChip) override;

protected:
    Routine Destroying() override;

private:
    Ref<IMixable> _leader;
    Ref<IChip> _partner;
};

}  // namespace pawlora
