#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pawlora {

enum class WindowType {
    RESULT_WINDOW = 0,
    EVOLVE_WINDOW = 1,
    HELP_WINDOW = 3,
    RATE_US_WINDOW = 4,
    CHEST_WINDOW = 5,
    OUT_OF_MOVES_WINDOW = 6,
    NO_MORE_SEGMENT = 7,
    SETTINGS_WINDOW = 8,
    PAUSE_WINDOW = 9,
    ANIMAL_CHEST_WINDOW = 10,
    PREGAMEPLAY = 11,
    PET_DETAILED_WINDOW = 12,
    QUIT_GAME = 13,
    PROXY_SHOP_WINDOW = 14,
    COMMON = 15,
};

/// Pushes a window on the stack. What `Data` means is up to the window: most ignore it.
struct ShowWindowSignal {
    WindowType Type{};
    std::string Data{};
};

/// Shows a window beside the stack, without the overlay or the standard animations.
struct ShowTemporaryWindowSignal {
    WindowType Type{};
    std::string Data{};
};

/// Closes the window on show.
struct CloseWindowSignal {
    bool SkipAnimation = false;  ///< Skips the window's own hide animation; the standard one still plays.
};

struct CloseAllWindowsSignal {
    /// Only those asked for in this frame of the run or before, when the closing was decided; all without it.
    std::optional<int64_t> AskedBy;
};
struct CloseTemporaryWindowSignal {};

/// Blocks are not counted: one unblock ends them all.
struct BlockInputScreenSignal {};
struct UnblockInputScreenSignal {};

}  // namespace pawlora
