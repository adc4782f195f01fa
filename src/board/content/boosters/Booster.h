#pragma once

#include "board/content/chips/IChip.h"

namespace pawlora {

/// A chip that goes off when it is destroyed. It scores nothing itself; the plain chips that it hits do.
class Booster : public IChip, public IBomb {
public:
    void Explode() override;
    void ForceExplode() override;
    int destroyReward() const override { return 3; }
};

}  // namespace pawlora
