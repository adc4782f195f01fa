#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace pawlora {

class Slot;

/// Decides which slots a power-up can be aimed at.
class ITargetsProvider {
public:
    virtual ~ITargetsProvider() = default;
    /// The active slots that qualify, in the board's order.
    std::vector<engine::Ref<Slot>> GetTargets() const;

private:
    virtual bool IsTarget(const Slot& slot) const = 0;
};

class AllActiveTargetsProvider final : public ITargetsProvider {
    bool IsTarget(const Slot&) const override { return true; }
};

class OnlyBoostersTargetsProvider final : public ITargetsProvider {
    bool IsTarget(const Slot& slot) const override;
};

/// Uncovered chips, other than boosters, fleas and those that are immune.
class OnlyChipsTargetsProvider final : public ITargetsProvider {
    bool IsTarget(const Slot& slot) const override;
};

/// Empty slots count.
class WithoutIngredientsTargetsProvider final : public ITargetsProvider {
    bool IsTarget(const Slot& slot) const override;
};

/// Any block counts, whatever it covers; empty slots do not.
class WithoutIngredientsAndBombsTargetProvider final : public ITargetsProvider {
    bool IsTarget(const Slot& slot) const override;
};

bool HoldsBooster(const Slot& slot);

}  // namespace pawlora
