#pragma once

#include "engine/core/DateTime.h"

namespace engine {
class StoredSettings;
}

namespace pawlora {

/// What the player has answered so far when asked for a rating, kept in the plain stored settings.
class RateUsHistory {
public:
    static constexpr const char* IS_RATED = "IS_RATED";
    static constexpr const char* RATE_US_POSTPONE_COUNT = "RATE_US_POSTPONE_COUNT";
    static constexpr const char* RATE_US_SKIPPED_TIME = "RATE_US_SKIPPED_TIME";

    explicit RateUsHistory(engine::StoredSettings& settings) : _settings(settings) {}

    /// The first time at once; a day after the first "later" and a week after the second, once the game has been
    /// running for ten minutes; then never again.
    bool MayAsk(engine::DateTime localNow, double secondsRunning) const;
    void RecordRated();
    void RecordPostponed(engine::DateTime localNow);

private:
    std::optional<engine::DateTime> PostponedAt() const;

    engine::StoredSettings& _settings;
};

}  // namespace pawlora
