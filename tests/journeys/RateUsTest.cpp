#include "app/config/AppSettings.h"
#include "engine/platform/headless/HeadlessDevice.h"
#include "journeys/HomeTest.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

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
                ElementsAre(Service<LinkSettings>().Store));
    EXPECT_THAT(Reported("rate_us", "Click"), ElementsAre("rate us"));
    EXPECT_THAT(Reported("rate_us", "Game_number"), ElementsAre("absent"));
    EXPECT_FALSE(IsAskedAfterALevel());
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
