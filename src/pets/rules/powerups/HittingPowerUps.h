#pragma once

#include "board/kit/int2.h"
#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

/// Hits some slots round each one that it is aimed at.
class HittingPowerUp : public PowerUp {
public:
    void Describe(Fields& fields) override;
    void Perform(const TargetSlots& targetSlots) final;

protected:
    using PowerUp::PowerUp;
    using Offsets = std::vector<Morvik::GameCore::int2>;

private:
    /// From the aimed slot, in the order of hitting.
    virtual Offsets Reach() const = 0;
    virtual bool Spares(const Slot& slot) const = 0;

    TemplateRef _collectionFX;
};

/// The slot, and those just below and above it. It leaves boosters alone, even under a block.
class ScratchPowerUp final : public HittingPowerUp {
public:
    ScratchPowerUp();

private:
    Offsets Reach() const override { return {{0, -1}, {0, 0}, {0, 1}}; }
    bool Spares(const Slot& slot) const override;
};

enum class DestroyingDirection { Horizontal, Vertical };

/// A line centred on the slot, so an even length comes out one short. It leaves uncovered boosters alone.
class RemoveChipsInSelectedDirectionPowerUp final : public HittingPowerUp {
public:
    RemoveChipsInSelectedDirectionPowerUp();
    void Describe(Fields& fields) override;

private:
    Offsets Reach() const override;
    bool Spares(const Slot& slot) const override;

    DestroyingDirection _direction = DestroyingDirection::Horizontal;
    int _amountOfChipsToDestroy = 3;
};

class CollectSelectedChipPowerUp final : public HittingPowerUp {
public:
    CollectSelectedChipPowerUp();

private:
    Offsets Reach() const override { return {{0, 0}}; }
    bool Spares(const Slot&) const override { return false; }
};

}  // namespace pawlora
