/*
 * Checks that dates count in ticks from year one and that ISO text is read strictly and written
 * back in a single form.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(Dates, CountTicksFromYearOneAndReadBackWhatTheyWrite) {
    EXPECT_EQ(DateTime::From({1970, 1, 1}).Ticks, 621'355'968'000'000'000);
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T23:59:59.1234500Z", "2024-02-29T23:59:59.12345"},
        {"2025-01-01T00:30:00+02:00", "2024-12-31T22:30:00"},
        {"2023-02-29T00:00:00", nullptr},
        {"2023-01-01T00:00:00 and more", nullptr},
    };
    // A null means the text must be refused. Offsets are converted to UTC, and zeros at the end of
    // a fraction are dropped.
    for (const auto& [text, written] : cases) {
        const auto date = DateTime::ParseIso(text);
        EXPECT_STREQ(date ? date->ToIso().c_str() : nullptr, written) << text;
    }
}

}  // namespace
