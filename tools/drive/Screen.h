#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace pawlora::drive {

struct ScreenControl {
    /// The node's name. Namesakes after the first are told apart as "Buy#2", "Buy#3" and so on.
    std::string Name;
    Rect Area;
    Ref<Node> Owner;
};

/// The controls that a tap on their centre would reach, in tree order.
std::vector<ScreenControl> ReachableControls();
std::optional<ScreenControl> FindControl(std::string_view name);

/// The texts on the screen, back to front.
std::vector<std::string> VisibleTexts();

/// The name of the window on top, if one is open.
std::optional<std::string> TopWindowName();

}  // namespace pawlora::drive
