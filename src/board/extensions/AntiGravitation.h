#pragma once

#include <vector>

#include "board/extensions/ILevelExtension.h"
#include "contracts/Engine.h"

namespace pawlora {

class Slot;

/// A way that chips take across the board, drawn for the player to see.
struct EffectPath {
    /// In the world, one for each slot.
    std::vector<Vec2> Positions;
    std::vector<Slot*> Slots;
};

/// Gives every slot its own falling directions. Nothing falls out of a slot that has no record.
class AntiGravitation : public ILevelExtension {
public:
    void Setup(LevelExtensionInfo& record) override;

    /// From each generator and each slot marked as a start. The positions are those of the present frame.
    const std::vector<EffectPath>& EffectPaths();

private:
    bool IsFlagged(const Slot& slot, std::string_view flag) const;
    Slot* NextOnPath(const Slot& slot) const;
    EffectPath Trace(Slot& start) const;

    std::vector<EffectPath> _effectPaths;
};

}  // namespace pawlora
