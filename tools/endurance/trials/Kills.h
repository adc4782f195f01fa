#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pawlora::endurance {

struct KillReport {
    int Kills = 0;
    /// Those that left a half-made file behind.
    int KillsWhileSaving = 0;
    int LevelsWon = 0;
    int ChestsOpened = 0;
    std::optional<std::string> Finding;
};

/// Plays one installation in child processes, each of which SIGKILL ends within `longestLife` frames: at some frame,
/// during the launch, or in the middle of a save. Each start must find a state that the game had, no older than its
/// last save, and with no more in it than the progress has earned. The caller must have no threads and no world.
KillReport RunKills(uint64_t seed, int kills, int longestLife);

}  // namespace pawlora::endurance
