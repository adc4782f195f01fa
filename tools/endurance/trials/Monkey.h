#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace pawlora::endurance {

struct MonkeyReport {
    int64_t Frames = 0;
    /// The first error line, or the news that input stays locked, and what led to it.
    std::optional<std::string> Finding;
    /// How many actions each scene and window got.
    std::map<std::string, int> Places;
};

/// Sets a monkey on a game of its own for about that many frames. The seed decides the player's past, the language,
/// the window's shape and every action. Every fourth seed plays against a backend that comes and goes; the others
/// repeat exactly.
MonkeyReport RunMonkey(uint64_t seed, int64_t frames);

}  // namespace pawlora::endurance
