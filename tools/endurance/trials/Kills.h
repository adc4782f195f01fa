#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pawlora {
struct ChapterData;
}

namespace pawlora::endurance {

/// The disk that the lives play on. A lagging one holds every write until the game pauses or quits, as a writer that
/// lags would: the trial must find that.
enum class KillDisk { Real, Lagging };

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
/// last save, and with no more in it than the progress has earned. No state may stand unsaved much longer than the
/// game's delay before it stores one, and a run whose changes stood that long must have saved some. The caller must
/// have no threads and no world. `longestUnsaved` puts another bound in frames in place of that delay and half again.
KillReport RunKills(uint64_t seed, int kills, int longestLife, KillDisk disk = KillDisk::Real,
                    std::optional<int> longestUnsaved = std::nullopt);

/// Throws when a later start holds stars, keys, cards, gems or elixir that the levels won since the earlier one
/// (counted from each chapter's progress), the chests opened and the gems spent do not explain, or has lost a level
/// won. Adds the levels and chests to the report.
void CheckEarnings(const std::vector<ChapterData>& chapters, const std::string& earlier, const std::string& later,
                   KillReport& report);

}  // namespace pawlora::endurance
