#include <fstream>
#include <sstream>

#include "engine/platform/headless/HeadlessDevice.h"
#include "journeys/HomeTest.h"
#include "support/Folders.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

/// The id of the game's page in a software centre, which the installation brings.
std::string SoftwareCentreId() {
    std::ifstream file(SourceFolder() / "cmake/example.pawlora.pawlora.metainfo.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string metainfo = text.str();
    const size_t start = metainfo.find("<id>") + 4;
    return metainfo.substr(start, metainfo.find("</id>") - start);
}

class RateUsTest : public HomeTest {
protected:
    bool IsAskedAfterALevel() {
        Fire(CheckRateUsWindowConditionsSignal{});
        Wait(4);
        return CanTap("RateNow");
    }
    void LevelThePetUp() { Service<PlayerPets>().GetCurrentPet()->Level.Set(2); }
};

TEST_F(RateUsTest, APlayerWhoHasLevelledAPetIsAskedUntilTheyRate) {
    EXPECT_FALSE(IsAskedAfterALevel());
    LevelThePetUp();
    ASSERT_TRUE(IsAskedAfterALevel());
    Do("back");
    Tap("RateNow");
    Do("await MapTab");

    EXPECT_THAT(dynamic_cast<HeadlessDevice&>(Service<Device>()).OpenedUrls,
                ElementsAre("appstream://" + SoftwareCentreId()));
    EXPECT_TRUE(exists(SourceFolder() / "cmake" / (SoftwareCentreId() + ".desktop")));
    EXPECT_THAT(Reported("rate_us", "Click"), ElementsAre("rate us"));
    EXPECT_THAT(Reported("rate_us", "Game_number"), ElementsAre("absent"));
    EXPECT_FALSE(IsAskedAfterALevel());
}

TEST_F(RateUsTest, AStorePageThatNothingOpensIsSaidOnTheMapAndStillCountsAsRated) {
    LevelThePetUp();
    auto& device = dynamic_cast<HeadlessDevice&>(Service<Device>());
    device.OpensUrls = false;
    ASSERT_TRUE(IsAskedAfterALevel());
    Tap("RateNow");
    WaitUntil("the player is told", [this] { return Shows("The page could not be opened."); });
    Tap("Single");
    WaitUntilWindowsHaveClosed();
    Do("await MapTab");

    EXPECT_THAT(device.OpenedUrls, ElementsAre("appstream://" + SoftwareCentreId()));
    EXPECT_THAT(Reported("rate_us", "Click"), ElementsAre("rate us"));
    EXPECT_TRUE(CanTap("MapTab"));
}

TEST_F(RateUsTest, LaterLeadsToTheMapAndIsRemembered) {
    LevelThePetUp();
    ASSERT_TRUE(IsAskedAfterALevel());
    Tap("Later");
    Do("await MapTab");
    EXPECT_THAT(Reported("rate_us", "Click"), ElementsAre("later"));
    EXPECT_FALSE(IsAskedAfterALevel());
}

}  // namespace
}  // namespace pawlora
