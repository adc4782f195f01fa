#pragma once

#include "board/extensions/ILevelExtension.h"

namespace pawlora {

class Slot;

/// The walls of a level: thin barriers between cells that no chip falls or is swapped across. A cell's record flags
/// its left edge with "v" and its lower edge with "h".
class Wall : public ILevelExtension {
public:
    static constexpr std::string_view vertKey = "v";
    static constexpr std::string_view horizKey = "h";

    /// Only an edge between two slots can carry a wall.
    static bool IsWall(int2 coord, Side side, const LevelExtensionInfo& record);

    void Setup(LevelExtensionInfo& record) override;
};

}  // namespace pawlora
