/*
 * Raises the question for a rating by signal, answers it through its buttons, and checks what the
 * device was asked to open, what was reported and which screen follows. The question depends on
 * saved state: it comes once a pet has been levelled and stops after either answer, so the order
 * of calls within a test matters. The last test watches frame by frame how the loading screen
 * replaces the one behind it.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/headless/HeadlessDevice.h"
#include "engine/render/DrawOrder.h"
#include "game/FirstFrames.h"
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
    // Four is the length of the opening tag, so start lies on the first character of the id: in
    // "<id>a.b</id>" it is 4, the closing tag is at 7, and the 3 characters between are returned.
    const size_t start = metainfo.find("<id>") + 4;
    return metainfo.substr(start, metainfo.find("</id>") - start);
}

class RateUsTest : public HomeTest {
protected:
    // Leaves the window open when the answer is true, so the test still has to tap one of its
    // buttons.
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
    // Going back does not dismiss the question: its button can still be tapped afterwards.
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
    // The device still notes the address it was asked for, which is why OpenedUrls is checked
    // below even though nothing opened.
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

// Nothing read the loading screen's pages ahead of the answer: the screen behind stays up until they are on the video.
TEST_F(RateUsTest, TheAnswerBringsTheLoadingScreenOnceItsPagesAreOnTheVideo) {
    GoHome();
    LevelThePetUp();
    ASSERT_TRUE(IsAskedAfterALevel());
    int framesBehind = 0;
    std::optional<bool> cameReady;
    // Declared after the locals that the handler captures by reference, so it is destroyed before
    // them.
    Lifetime drawing;
    Game().Drawing.Subscribe(drawing, [&] {
        const Ref<Node> loading = Game().GetWorld().GetScenes().RootOf("LoadingScreen");
        // Only the first frame that has the loading screen decides cameReady; frames after the
        // answer and before that one are counted as framesBehind.
        if (!Reported("rate_us", "Click").empty() && !cameReady) {
            if (loading)
                cameReady = FirstFrames::AreOnTheVideo(DrawOrder::PagesShownIn(*loading));
            else
                ++framesBehind;
        }
        // A frame of the game gives the workers time that a test's does not.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Holds the frame until decoding ends or two pages are read and waiting, for five seconds
        // at most.
        while (PerRun<Atlas>().IsDecoding() && PerRun<Atlas>().ReadAndWaiting() < 2 &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Pages still on the video from the start of the run would make the screen ready at once and
    // prove nothing.
    WaitUntil("the loading screen's pages have gone",
              [] { return !FirstFrames::AreOnTheVideo("/Scenes/LoadingScreen"); });
    Do("tap Later");
    Do("await MapTab");

    EXPECT_GT(framesBehind, 0);
    // An empty optional is not equal to true, so this also fails if the loading screen never came.
    EXPECT_EQ(cameReady, true);
}

}  // namespace
}  // namespace pawlora
