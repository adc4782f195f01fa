/*
 * Keeps the answers to the rating question and derives from them whether to ask again: a rated
 * flag forbids it, while the postpone count picks the wait that is measured from the stored
 * moment.
 */
#include "meta/rateus/RateUsHistory.h"

#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {
namespace {

constexpr double SecondsBeforeReminding = 600;

// A stored moment is its ticks, with the kind of time in the top two bits.
constexpr uint64_t TicksMask = ~uint64_t{0} >> 2;
constexpr uint64_t LocalKind = uint64_t{1} << 63;

}  // namespace

bool RateUsHistory::MayAsk(engine::DateTime localNow, double secondsRunning) const {
    if (_settings.GetInt(IS_RATED) == 1) return false;
    const int postponeCount = _settings.GetInt(RATE_US_POSTPONE_COUNT);
    if (postponeCount == 0) return true;
    if (postponeCount > 2 || secondsRunning < SecondsBeforeReminding) return false;
    // After one postponement at 20:00, 19:00 the next day is less than a day later and gives no. A
    // stored moment that cannot be parsed becomes localNow, so the difference is zero and the
    // answer is no as well.
    return (localNow - PostponedAt().value_or(localNow)).Days() >= (postponeCount == 2 ? 7 : 1);
}

void RateUsHistory::RecordRated() {
    _settings.SetInt(IS_RATED, 1);
}

void RateUsHistory::RecordPostponed(engine::DateTime localNow) {
    // The kind sits in bit 63, so the stored number is negative; PostponedAt masks it off again.
    _settings.SetString(RATE_US_SKIPPED_TIME, std::to_string(static_cast<int64_t>(localNow.Ticks | LocalKind)));
    _settings.SetInt(IS_RATED, 0);
    _settings.SetInt(RATE_US_POSTPONE_COUNT, _settings.GetInt(RATE_US_POSTPONE_COUNT) + 1);
}

std::optional<engine::DateTime> RateUsHistory::PostponedAt() const {
    const std::optional<int64_t> stored = engine::ParseInt64(_settings.GetString(RATE_US_SKIPPED_TIME));
    if (!stored) return std::nullopt;
    return engine::DateTime{static_cast<int64_t>(*stored & TicksMask)};
}

}  // namespace pawlora
