#pragma once

#include "board/content/chips/IChip.h"

namespace pawlora {

/// Falls like any chip but never matches. A match beside it breaks it.
class StoneChip : public IChip, public IDestroyable {
public:
    void Initialize() override;
    int destroyReward() const override { return 1; }
    Routine Destroying() override;

private:
    void OnChipDestroyed(const ISlotContent& content);
};

}  // namespace pawlora
