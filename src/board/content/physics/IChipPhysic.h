#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace pawlora {

class Slot;

/// Decides which slot a chip falls into next.
class IChipPhysic : public engine::Object {
public:
    /// "Realistic" or "Straight", which is also what any other name gives.
    static std::unique_ptr<IChipPhysic> Create(std::string_view name);
    static bool IsAvailableForFalling(const Slot* slot);

    virtual std::string_view GetName() const = 0;
    /// Null when the chip stays.
    virtual Slot* GetFallingSlot(const Slot& slot) const = 0;
    /// Runs once the board is built.
    virtual void Initialize() {}
    /// Runs when a block has left the board.
    virtual void GenerateFallingPath() {}
};

/// Chips only ever move in their slots' falling directions.
class StraightChipPhysic : public IChipPhysic {
public:
    std::string_view GetName() const override { return "Straight"; }
    Slot* GetFallingSlot(const Slot& slot) const override;
};

}  // namespace pawlora
