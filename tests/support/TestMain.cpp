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
        // The game shows a missing text key as itself and warns of it, but every language ships every key.
        const bool isFault =
            level == Log::Level::Error || (level == Log::Level::Warning && line.find("no such text key") != line.npos);
        if (isFault) ExpectedErrors::Check(line);
    });
    return RUN_ALL_TESTS();
}
