/*
 * Checks how configuration is read, chosen and written back: the game configuration with its
 * built-in and stored copies, the format of pet rows, the drawn test groups and the app data. The
 * fixture keeps a settings store on a headless platform, so a test can plant a stored value, run
 * the loader and look at what it left there.
 */
#include <gmock/gmock.h>

#include "app/config/ABTestManager.h"
#include "app/config/GameConfigManager.h"
#include "app/config/PawloraAppDataUtility.h"
#include "engine/json/Json.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

using namespace engine;

class ConfigTest : public WorldTest {
protected:
    HeadlessPlatform platform;
    SecureSettings store{*platform.Files, "password", "salt"};
};

TEST_F(ConfigTest, TheNewerCopyOfTheConfigurationIsUsedAndStored) {
    const auto copy = [](int version, int moves) {
        return fmt::format(R"({{"Version":{},"OutOfMovesData":{{"AmountOfMovesBought":{}}}}})", version, moves);
    };
    const struct {
        std::string BuiltIn, Stored;
        // With equal versions, 12 and 12, the stored copy wins; a built-in 13 beats a stored 12. A
        // missing or broken stored copy gives way to the built-in one, and an unusable built-in
        // one to the stored. Version 0 is not accepted, which leaves the default of 0 moves.
        int Moves;
    } cases[] = {
        {copy(12, 1), copy(12, 2), 2}, {copy(13, 1), copy(12, 2), 1}, {copy(1, 1), "", 1},
        {copy(0, 1), "", 0},           {copy(1, 1), "{broken", 1},    {"[]", copy(1, 2), 2},
    };
    for (const auto& [builtIn, stored, moves] : cases) {
        SCOPED_TRACE(builtIn + " against " + stored);
        resources.Write("Config/GameConfig.json", builtIn);
        store.SetString("GameConfig", stored);
        GameConfigModel model;
        GameConfigManager(model, store).LoadLocalGameConfig();
        EXPECT_EQ(model.GameConfig().OutOfMovesData.AmountOfMovesBought, moves);
        // Whichever copy was chosen must also be the one in the store afterwards, even when the
        // stored text was empty or broken.
        EXPECT_EQ(Json::Parse(store.GetString("GameConfig")).As<GameConfig>(), model.GameConfig());
    }
}

TEST(GameConfigTest, PetRowsKeepTheirFormatAndDeriveTheirEvolutions) {
    const auto row = [](int stage, std::string_view evolution, std::string_view time) {
        return fmt::format(
            R"({{"Stage":{},"CardsCountToReachNextStage":4,"StageUpCost":5,"EnergyIncrease":6,"MaxEnergy":7,)"
            R"("IsEvolution":{},"LastUnlockedPowerUpRenewTime":"{}"}})",
            stage, evolution, time);
    };
    const auto pet = [&](std::string_view first, std::string_view second, std::string_view evolutions) {
        return fmt::format(R"({{"PetId":3,"LevelUpInfo":[{},{}],"EvolutionStageInfos":{}}})", row(1, first, "04:30:00"),
                           row(2, second, "1.02:03:04.5000000"), evolutions);
    };
    // The flag is read from a text or a number and written as "0" or "1"; the text "true" counts
    // as 0. The list [9] is ignored and derived anew from the flags, so it comes back as [2], the
    // stage of the second row.
    const auto read = Json::Parse(pet(R"("true")", "1", "[9]")).As<PetData>();
    EXPECT_EQ(read.LevelUpInfos[0].LastUnlockedPowerUpRenewTime, TimeSpan::FromHours(4.5));
    EXPECT_EQ(read.ToJson().Dump(), pet(R"("0")", R"("1")", "[2]"));
    // Hours end at 23; longer times need the day part, as in the second row's 1.02:03:04.
    EXPECT_THROW(Json::Parse(row(1, "0", "25:00:00")).As<LevelUpInfo>(), JsonError);
}

TEST_F(ConfigTest, AnABGroupIsDrawnOnceAndADamagedOneAgain) {
    const std::string drawn = R"({"ABTestList":[{"ABTestGroup":"old_group","ABTestName":"tutorial"}]})";
    store.SetString("ABTestGroups", drawn);
    ABTestManager tests(store);
    // Before Initialize the stored draw is not known, so the player is in no test.
    EXPECT_FALSE(tests.IsInTest("tutorial"));
    tests.Initialize();
    // The stored group is kept although its name is not among those drawn below, so players stay
    // where they were put.
    EXPECT_TRUE(tests.IsInGroup("tutorial", "old_group"));
    EXPECT_EQ(store.GetString("ABTestGroups"), drawn);

    store.SetString("ABTestGroups", "{broken");
    tests.Initialize();
    // Text that cannot be read counts as no draw: a new group is picked and replaces it in the
    // store.
    EXPECT_THAT(store.GetString("ABTestGroups"),
                testing::MatchesRegex(R"(.*"ABTestGroup":"group_[12]","ABTestName":"tutorial".*)"));
}

TEST_F(ConfigTest, UnreadableAppDataReadsAsEmpty) {
    resources.Write("PawloraAppData.json", "{broken");
    const ExpectedErrors expected{"app data"};
    const PawloraAppDataUtility appData([] { return 0; }, platform.Machine, platform.Screen);
    EXPECT_EQ(appData.GetGameId(), "");
    // The player id comes from the function passed in, not from the file, and its 0 is written as
    // the text "null".
    EXPECT_EQ(appData.GetPlayerId(), "null");
}

}  // namespace
}  // namespace pawlora
