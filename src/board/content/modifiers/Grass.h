#pragma once

#include "board/content/modifiers/ISlotModifier.h"

namespace pawlora {

class SlotRenderer;

/// A patch of lawn that is mown when its slot is hit.
class Grass : public ISlotModifier, public IDestroyable, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void OnSetup(Slot& slot) override;

    int destroyReward() const override { return 3; }
    Routine Destroying() override;

private:
    Routine Creating();

    ContentTemplate<SlotRenderer> _slotRenderer;
};

}  // namespace pawlora
