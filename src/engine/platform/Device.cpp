/*
 * Reads the system clock as a DateTime.
 */
#include "engine/platform/Device.h"

#include <chrono>

namespace engine {

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // Counted from the Unix epoch, hence the offset added below; the cast drops fractions of a
    // tick.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

}  // namespace engine
