// Short, seeded forms of the long runs in docs/endurance.md.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "endurance/trials/FuzzTarget.h"
#include "endurance/trials/Kills.h"
#include "endurance/trials/Monkey.h"
#include "meta/rules/levels/ChapterData.h"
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
    // Seed 3 kills its first life while the writer still holds a save.
    for (const uint64_t seed : {1, 3}) EXPECT_EQ(RunKills(seed, 6, 1500).Finding.value_or(""), "") << seed;
    // Each life's clock starts at the same moment, so seed 5's seventh finds a power-up used in the future, and the
    // game mends that date as it loads: a change, not a start with a state that was never saved.
    EXPECT_EQ(RunKills(5, 7, 6000).Finding.value_or(""), "");
}

// A writer that holds every save until a pause or a quit leaves each start as good as the last, and so has to be
// found by how long the disk lags behind the game: in a life long enough to show it, or else over the whole run. The
// first life is long, however fast the frames run: it ends at the finding.
TEST(KillTest, FindsADiskThatLagsBehindTheGame) {
    EXPECT_THAT(RunKills(2, 1, 1 << 20, KillDisk::Lagging).Finding,
                testing::Optional(testing::StartsWith("Life 1: the disk still held an older state")));
    EXPECT_THAT(RunKills(1, 10, 600, KillDisk::Lagging).Finding,
                testing::Optional(testing::HasSubstr("stood unsaved for 450 frames, and no life saved any")));
}

// A game that hands its state to the writer late lags by frames, which run much faster than the clock: held to a bound
// shorter than its own delay, it is found at once.
TEST(KillTest, FindsAGameThatStoresItsStateLaterThanAllowed) {
    EXPECT_THAT(RunKills(1, 4, 6000, KillDisk::Real, 200).Finding,
                testing::Optional(testing::HasSubstr("the game had not stored a state that stood unchanged for 200")));
}

/// A tutorial of five levels, and two islands of three groups of five.
std::vector<ChapterData> SmallMap() {
    std::vector<ChapterData> chapters(1);
    for (int chapter = 1, first = 1; chapter <= 3; ++chapter) {
        ChapterData& data = chapters.emplace_back();
        data.Index = chapter;
        data.FirstLevelNumber = first;
        for (int group = 1; group <= (chapter == 1 ? 1 : 3); ++group, first += 5) {
            data.DifficultyGroups.push_back({{group, first, first + 4}, {}});
        }
        data.LastLevelNumber = first - 1;
    }
    return chapters;
}

/// A gamestate with so many stars and keys, the next level to play, and each chapter's next group and level.
std::string Gamestate(int stars, int keys, int nextLevel, std::string_view chapters) {
    return fmt::format(
        R"({{"PlayerResources":{{"Gems":10,"Stars":{},"Chests":0,"AnimalChests":0,"Elixir":5,"Keys":{}}},)"
        R"("PlayerPets":{{"OwnedPets":[{{"Cards":3}}]}},)"
        R"("PlayerProgress":{{"NextLevelNumber":{},"LevelDataList":[{}]}}}})",
        stars, keys, nextLevel, chapters);
}

std::string Chapters(std::initializer_list<std::array<int, 2>> entries) {
    std::string list;
    int chapter = 1;
    for (const auto [group, level] : entries) {
        list += fmt::format(R"({}{{"Chapter":{},"DifficultyGroup":{},"LevelNumber":{}}})", list.empty() ? "" : ",",
                            chapter++, group, level);
    }
    return list;
}

TEST(KillTest, CountsTheLevelsWonFromEachChaptersProgress) {
    const std::vector<ChapterData> map = SmallMap();
    // The tutorial done, the first island at its second group's third level, the second just opened.
    const std::string start = Gamestate(10, 1, 13, Chapters({{2, 5}, {2, 3}, {1, 1}}));
    struct Case {
        const char* What;
        std::string Later;
        int LevelsWon;
        const char* Finding;
    };
    const Case cases[] = {
        {"an earlier chapter opened", Gamestate(10, 1, 6, Chapters({{2, 5}, {2, 3}, {1, 1}})), 0, nullptr},
        {"a level won", Gamestate(13, 1, 14, Chapters({{2, 5}, {2, 4}, {1, 1}})), 1, nullptr},
        {"a group finished", Gamestate(13, 2, 16, Chapters({{2, 5}, {3, 1}, {1, 1}})), 3, nullptr},
        {"a finished island", Gamestate(19, 2, 21, Chapters({{2, 5}, {4, 5}, {1, 1}})), 8, nullptr},
        {"a quick play into the next chapter, with ten levels' stars",
         Gamestate(40, 1, 23, Chapters({{2, 5}, {2, 3}, {1, 2}})), 1, "stars were not earned"},
        {"a level lost in one chapter for one won in another", Gamestate(10, 1, 22, Chapters({{2, 5}, {2, 2}, {1, 2}})),
         0, "progress was lost"},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.What);
        KillReport report;
        if (check.Finding) {
            EXPECT_THAT([&] { CheckEarnings(map, start, check.Later, report); },
                        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(check.Finding)));
        } else {
            EXPECT_NO_THROW(CheckEarnings(map, start, check.Later, report));
            EXPECT_EQ(report.LevelsWon, check.LevelsWon);
        }
    }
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
