#pragma once

#include "board/content/blocks/IBlock.h"
#include "board/content/reactions/Reaction.h"

namespace pawlora {

class SlotRenderer;

/// Encloses the chip of its slot, and breaks under a hit or a match beside it.
class Ice : public IBlock, public IDestroyable, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void OnSetup(Slot& slot) override;

    bool CanItContainChip() const override { return true; }
    int destroyReward() const override { return 1; }
    Routine Destroying() override;

private:
    void OnChipDestroyed(const ISlotContent& content);
    IFreezable* FreezableChip() const;
    Routine Creating();

    ContentTemplate<SlotRenderer> _slotRenderer;
};

/// After a move that broke no ice, the ice takes one more chip.
class IceReaction : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};

}  // namespace pawlora
