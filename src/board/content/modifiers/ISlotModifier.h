#pragma once

#include "board/content/Capabilities.h"
#include "board/field/ISlotContent.h"

namespace pawlora {

/// The base of all that lies in a slot beside its chip and its block, and never moves.
class ISlotModifier : public ISlotContent {
public:
    using ISlotContent::Setup;

    bool CanBeMoved() const override { return false; }
    /// Runs last in the building of a board, when the falling directions are final.
    virtual void Setup() {}
};

}  // namespace pawlora
