#pragma once

#include "board/content/Capabilities.h"
#include "board/field/ISlotContent.h"

namespace pawlora {

/// The base of all that fills a slot and never moves. It takes the slot's hits alone, and a chip in it neither falls
/// nor swaps.
class IBlock : public ISlotContent {
public:
    bool CanBeMoved() const override { return false; }
    virtual bool CanItContainChip() const = 0;
};

}  // namespace pawlora
