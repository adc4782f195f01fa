// Short, seeded forms of the long runs in docs/endurance.md.

#include <gtest/gtest.h>

#include <fstream>

#include "endurance/trials/FuzzTarget.h"
#include "endurance/trials/Kills.h"
#include "endurance/trials/Monkey.h"
#include "support/ExpectedErrors.h"
#include "support/Folders.h"

namespace pawlora::endurance {
namespace {

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, BreaksNothingAndLeavesInputFree) {
    EXPECT_EQ(RunMonkey(GetParam(), 3000).Finding.value_or(""), "");
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(1, 2, 3));

TEST(KillTest, EveryStartFindsASavedStateThatWasEarned) {
    EXPECT_EQ(RunKills(1, 6, 1500).Finding.value_or(""), "");
}

using FuzzTest = testing::TestWithParam<std::string>;

/// A fuzzer whose examples are refused would try nothing but the refusal.
TEST_P(FuzzTest, AcceptsItsExamplesAndSurvivesItsFindings) {
    const auto target = FuzzTarget::Named(GetParam());
    for (const std::string& example : target->Examples()) EXPECT_TRUE(target->Accepts(example)) << example;

    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/endurance/findings")) {
        if (!file.path().filename().string().starts_with(GetParam())) continue;
        SCOPED_TRACE(file.path());
        std::optional<ExpectedErrors> refusal;
        if (GetParam() == "session") refusal.emplace(std::initializer_list<std::string>{"cannot be resumed"});
        std::ifstream stream(file.path());
        target->Accepts(std::string(std::istreambuf_iterator<char>(stream), {}));
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::Values("frames", "level", "session", "gamestate", "config", "text"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace pawlora::endurance
