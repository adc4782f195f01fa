/*
 * Checks when a player may be asked for a rating, from the number of postponements, the time since
 * the last one and how long the game has been running.
 */
#include <gtest/gtest.h>

#include "engine/platform/storage/MemoryStorage.h"
#include "engine/storage/StoredSettings.h"
#include "meta/rateus/RateUsHistory.h"

namespace pawlora {
namespace {

using namespace engine;

struct RateUsHistoryTest : testing::Test {
    bool MayAskAfter(double hours, double secondsRunning = 600) const {
        return history.MayAsk(start + TimeSpan::FromHours(hours), secondsRunning);
    }

    const DateTime start = DateTime::From({.Year = 2026, .Month = 6, .Day = 1, .Hour = 20});
    // Each of these is built on the one before it, so their order matters.
    MemoryStorage storage;
    StoredSettings settings{storage};
    RateUsHistory history{settings};
};

TEST_F(RateUsHistoryTest, RemindsAfterADayThenAfterAWeekThenNever) {
    EXPECT_TRUE(MayAskAfter(0, 0));
    history.RecordPostponed(start);
    EXPECT_FALSE(MayAskAfter(23));
    // A day has passed, but 540 seconds of running are too few where 600 are enough.
    EXPECT_FALSE(MayAskAfter(24, 540));
    EXPECT_TRUE(MayAskAfter(24));
    history.RecordPostponed(start);
    EXPECT_FALSE(MayAskAfter(7 * 24 - 1));
    EXPECT_TRUE(MayAskAfter(7 * 24));
    history.RecordPostponed(start);
    EXPECT_FALSE(MayAskAfter(1000 * 24));
}

TEST_F(RateUsHistoryTest, AnUnreadableTimeCountsAsNow) {
    history.RecordPostponed(start);
    // Read as now, the time leaves no waiting behind it, so even 1000 hours later the day is not
    // over.
    settings.SetString(RateUsHistory::RATE_US_SKIPPED_TIME, "yesterday");
    EXPECT_FALSE(MayAskAfter(1000));
}

}  // namespace
}  // namespace pawlora
