#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "support/ExpectedErrors.h"

namespace {

// Tests without a world may touch per-run state too.
class EndRunAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::EndRun(); }
};

}  // namespace

int main(int argc, char** argv) {
    namespace Log = engine::Log;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndRunAfterEachTest);
    Log::SetThreshold(Log::Level::Warning);
    const Log::Tap errors([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ExpectedErrors::Check(line);
    });
    // The game goes on past a fault in its own data, such as a missing text key, and warns of it; but the data that it
    // ships has none.
    const Log::KindTap faults([](const Log::WarningKind&, std::string_view line) { ExpectedErrors::Check(line); });
    return RUN_ALL_TESTS();
}
