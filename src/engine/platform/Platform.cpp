#include "engine/platform/Platform.h"

#include <thread>

namespace engine {

float FramePacer::Wait(int framesPerSecond) {
    // Waking a little early leaves the exact beat to the display, where there is one to wait for.
    constexpr std::chrono::microseconds margin(400);
    std::this_thread::sleep_until(_last + std::chrono::microseconds(1'000'000 / framesPerSecond) - margin);
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace engine
