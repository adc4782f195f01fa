#pragma once

#include <set>

#include "board/Kit.h"
#include "board/content/physics/IChipPhysic.h"

namespace pawlora {

/// A chip that cannot fall straight may slide diagonally into a free slot that nothing above would fill.
class RealisticChipPhysic : public IChipPhysic {
public:
    std::string_view GetName() const override { return "Realistic"; }
    Slot* GetFallingSlot(const Slot& slot) const override;
    void Initialize() override;
    void GenerateFallingPath() override;

private:
    void RankSlotsBelow(const Slot& slot, int priority) const;
    void RankSideSlot(Slot* slot, int priority) const;
    bool CanSlide(const Slot& from, const Slot* target, Side fallSide, bool wedged) const;

    /// The slots that a generator fills by straight falling.
    std::set<const Slot*> _straightSlots;
};

}  // namespace pawlora
