/*
 * Declares a block that holds no chip and joins setup just to draw its surface, with neither
 * layers nor a destroy routine.
 */
#pragma once

#include "board/content/blocks/IBlock.h"

namespace pawlora {

class SlotRenderer;

/// Rock that nothing breaks.
class UndeadBlocker : public IBlock, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    bool CanItContainChip() const override { return false; }

private:
    ContentTemplate<SlotRenderer> _slotRenderer;
};

}  // namespace pawlora
