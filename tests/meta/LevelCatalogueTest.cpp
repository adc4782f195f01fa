/*
 * Runs the game's level services over the chapter and level files that the game comes with, and
 * over copies with one of them spoiled. Wins are played by firing IncrementLevelSignal, which
 * moves the next level number, the list of chapter places and the wallet's keys together. The
 * tests then read the same state back through PawloraLevelDataUtility and PlayerProgress. A
 * fixture that needs other files has to write them before the base SetUp starts the game.
 */
#include <fstream>

#include "app/wiring/Launch.h"
#include "board/design/LevelDesign.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/GameplaySignals.h"
#include "engine/core/Resources.h"
#include "game/GameTest.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

class LevelCatalogueTest : public GameTest {
protected:
    void SetUp() override { Game(); }

    static PawloraLevelDataUtility& Levels() { return Service<PawloraLevelDataUtility>(); }
    static PlayerProgress& Progress() { return Service<PlayerProgress>(); }

    // Wins add up: the loop goes on from wherever the player stands, so WinThrough(12) after
    // WinThrough(5) fires seven signals. A level already passed fires none. It ends only because
    // each signal raises NextLevelNumber.
    void WinThrough(int level) {
        while (Progress().NextLevelNumber.Value() <= level) Fire<IncrementLevelSignal>();
    }
    // Two digits each for chapter, difficulty group and level, in list order. "010205 020101" is
    // chapter 1 at group 2, level 5 and chapter 2 at its first level.
    static std::string Entries() {
        std::string text;
        for (const LevelData& entry : Progress().LevelDataList) text += (text.empty() ? "" : " ") + entry.ToString();
        return text;
    }
};

TEST_F(LevelCatalogueTest, EveryLevelLiesWhereItsDesignSays) {
    for (int number = 1; number <= Levels().ChaptersData().back().LastLevelNumber; ++number) {
        const auto design = Levels().GetLevelDesign(number);
        const LevelData place = Levels().ConvertGlobalToLocal(number);
        // Fatal, because the next line reads through the design.
        ASSERT_TRUE(design) << number;
        // The design carries the global number where the converted place carries the number within
        // its group. Level 6 is at {2, 1, 1}, but its design says {2, 1, 6}.
        EXPECT_EQ(design->LevelData, (LevelData{place.Chapter, place.DifficultyGroup, number}));
        EXPECT_EQ(Levels().GetGlobalLevelNumber(place), number);
    }
}

// The conversion clamps: -4 becomes the first level and 81 becomes level 80, the last of chapter
// 6. GetLevelDesign does not clamp, so a caller has to expect an empty result past the end.
TEST_F(LevelCatalogueTest, NumbersOutsideTheCampaignReadAsItsEndsButHaveNoDesign) {
    EXPECT_EQ(Levels().ConvertGlobalToLocal(-4), (LevelData{1, 1, 1}));
    EXPECT_EQ(Levels().ConvertGlobalToLocal(81), (LevelData{6, 3, 5}));
    EXPECT_EQ(Levels().GetLevelBackground(81), "backdrops/island_6");
    EXPECT_FALSE(Levels().GetLevelDesign(81));
}

TEST_F(LevelCatalogueTest, WinsGiveAKeyForEachGroupAndOpenTheNextChapter) {
    struct Case {
        int Won, Keys;
        const char* Entries;
    };
    // The cases share one game and have to stay in rising order. Chapter 1 has one group of five
    // levels, the later ones three. Ten wins finish chapter 1 and the first group of chapter 2:
    // two keys, and chapter 3 opens. A finished chapter stands one group past its last, at level
    // 5, so chapter 2 ends as 020405. All 80 wins give 1 + 5 * 3 = 16 keys.
    for (const Case c : {Case{3, 0, "010104"}, Case{5, 1, "010205 020101"}, Case{10, 2, "010205 020201 030101"},
                         Case{12, 2, "010205 020203 030101"}, Case{20, 4, "010205 020405 030101"},
                         Case{80, 16, "010205 020405 030405 040405 050405 060405 070101"}}) {
        WinThrough(c.Won);
        EXPECT_EQ(Entries(), c.Entries);
        EXPECT_EQ(Service<PlayerResources>().Keys.Value(), c.Keys);
        // Stays set after a group is done: it is still true at 12 wins, in the middle of chapter
        // 2's second group.
        EXPECT_EQ(Levels().IsDifficultyGroupComplete, c.Keys > 0);
    }
    EXPECT_FALSE(Levels().GetNextAvailableLevelToCompleteOnLowestDifficulty());
}

TEST_F(LevelCatalogueTest, OnlyUnlockingALockedChapterIsReported) {
    Lifetime listener;
    std::vector<AnalyticsValue> unlocked;
    Service<SignalBus>().Subscribe<AnalyticsSignal>(listener, [&](const AnalyticsSignal& event) {
        if (event.EventName == "island_unlocked") unlocked.push_back(*event.FindParam("Board_id"));
    });
    WinThrough(5);
    // Chapter 3 gets a locked entry before the tenth win opens it. Chapter 2 had no such entry
    // when the fifth win opened it, so that opening is not in the list below.
    Progress().LevelDataList.Add({3, 0, 0});
    WinThrough(12);
    EXPECT_EQ(unlocked, std::vector<AnalyticsValue>{std::string("030101")});
    // Chapter 2 is already in its second group here, so the lowest difficulty still open is the
    // first group of chapter 3.
    EXPECT_EQ(Levels().GetNextAvailableLevelToCompleteOnLowestDifficulty(), (LevelData{3, 1, 1}));
}

TEST_F(LevelCatalogueTest, HarderGroupsRepeatTheNumbersOfTheNormalOne) {
    using enum Difficulty;
    // Each group counts on from the same group of the chapter before, leaving out the tutorial.
    // Levels 21 and 26 open the first and second group of chapter 3, after five such levels in
    // chapter 2, so both read 6. Level 80 is the fifth of its group in the fifth such chapter: 4 *
    // 5 + 5 = 25.
    for (const auto& [level, label] :
         std::vector<std::pair<int, LevelInfoContent>>{{3, {Tutorial, "IDS_LESSON", "3/5"}},
                                                       {6, {Normal, "IDS_LEVEL", "1"}},
                                                       {21, {Normal, "IDS_LEVEL", "6"}},
                                                       {26, {Challenging, "IDS_LEVEL", "6"}},
                                                       {80, {Expert, "IDS_LEVEL", "25"}}}) {
        EXPECT_EQ(Service<LevelInfoContentManager>().PrepareLevelInfoLabelContent(level), label) << level;
    }
    EXPECT_EQ(Service<LevelInfoContentManager>().GetDisplayLevelNumber(3), 3);
}

/// The file of level 10, the last of its group, cannot be read.
class UnreadableLevelTest : public LevelCatalogueTest {
protected:
    void SetUp() override {
        // The XML breaks off inside an attribute. The file goes by the name of the game's own
        // level 10 and is found in its place, while the other levels still come from the built-in
        // files.
        _resources.Write("Levels/010.xml", R"(<level number="10" moves=)");
        Options.Game.ResourceFolder = _resources.Path();
        LevelCatalogueTest::SetUp();
    }

    TempFolder _resources;
};

TEST_F(UnreadableLevelTest, SpoilsOnlyItsOwnLevelAndTheWinBeforeItCounts) {
    for (int won = 1; won <= 9; ++won) {
        ASSERT_TRUE(Levels().GetLevelDesign(won)) << won;
        Fire<IncrementLevelSignal>();
        ASSERT_EQ(Progress().NextLevelNumber.Value(), won + 1);
    }
    // The ninth win moves chapter 2 on to its fifth level, although that level's file cannot be
    // read.
    EXPECT_EQ(Entries(), "010205 020105");
    EXPECT_THAT([] { Levels().GetLevelDesign(10); },
                testing::ThrowsMessage<LevelDesignError>(testing::StartsWith("Levels/010.xml: ")));
    EXPECT_TRUE(Levels().GetLevelDesign(11));
}

/// The chapters name a file for level 8 that the game does not have.
class MissingLevelTest : public LevelCatalogueTest {
protected:
    void SetUp() override {
        std::ifstream file(BuiltInResourceFolders().front() / "Chapters/2-Island.json");
        std::string chapter(std::istreambuf_iterator<char>(file), {});
        // The five characters are the three digits and their quotes. If the chapter did not hold
        // them, find would give npos and replace would throw, so the test cannot run on an
        // unchanged chapter.
        chapter.replace(chapter.find(R"("008")"), 5, R"("lost")");
        _resources.Write("Chapters/2-Island.json", chapter);
        Options.Game.ResourceFolder = _resources.Path();
        LevelCatalogueTest::SetUp();
    }

    TempFolder _resources;
};

TEST_F(MissingLevelTest, SpoilsOnlyItsOwnLevelAndTheWinBeforeItCounts) {
    // Starts at level 6 without playing the first five. The place and the next level number are
    // separate state, so both have to be set.
    Levels().ReachLevel(Levels().ConvertGlobalToLocal(6));
    Progress().NextLevelNumber.Set(6);
    ASSERT_TRUE(Levels().GetLevelDesign(6));
    Fire<IncrementLevelSignal>();
    ASSERT_TRUE(Levels().GetLevelDesign(7));
    Fire<IncrementLevelSignal>();
    EXPECT_EQ(Progress().NextLevelNumber.Value(), 8);
    EXPECT_EQ(Entries(), "010205 020103");
    EXPECT_THAT([] { Levels().GetLevelDesign(8); },
                testing::ThrowsMessage<LevelDesignError>(testing::HasSubstr("Levels/lost.xml: no such resource")));
    EXPECT_TRUE(Levels().GetLevelDesign(9));
}

using ChapterFilesTest = WorldTest;

TEST_F(ChapterFilesTest, AMalformedOneIsNamed) {
    resources.Write("Chapters/Broken.json", R"({"Index": "seven"})");
    // Written out instead of EXPECT_THROW so that the message can be checked for the file's name.
    // An exception of another type leaves the test and fails it.
    try {
        LoadChapters();
        FAIL() << "it was accepted";
    } catch (const ResourceError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("Chapters/Broken.json")) << error.what();
    }
}

}  // namespace
}  // namespace pawlora
