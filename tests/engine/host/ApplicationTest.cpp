#include "engine/host/Application.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/HeldDisk.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "engine/storage/StoredSettings.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() { application.OpenStores("password", "salt"); }

    /// As a new run would read it. A store opened on the disk itself would write there too, beside the game's writer,
    /// when it finds the file newer than its copy.
    std::string OnDisk(std::string_view key) {
        MemoryStorage files;
        for (const std::string name : {"settings.json", "settings.json.copy"}) {
            if (const auto bytes = platform.Files->Read(name)) files.Write(name, *bytes);
        }
        return StoredSettings(files).GetString(key);
    }

    // On the disk, where saves are written on a thread of their own.
    TempFolder folder;
    HeadlessPlatform platform{{.Size = {600, 800}, .DataDirectory = folder.Path()}};
    Application application{platform, {{SourceFolder() / "resources"}}};
    World& world = application.GetWorld();
};

TEST_F(ApplicationTest, TheCanvasGrowsToTheWindowAndPointersAgree) {
    EXPECT_NEAR(world.ScreenSize().x, 1440, 0.01f);
    EXPECT_NEAR(world.ScreenSize().y, 1920, 0.01f);
    const Vec2 topRight = platform.Screen.GetViewport().ToCanvas({600, 0});
    EXPECT_LT(glm::distance(topRight, world.Root().WorldRect().Max), 0.01f);
}

TEST_F(ApplicationTest, APauseSavesWhatItsListenersWroteAndStopsGameTime) {
    world.Paused.Subscribe(world,
                           [](bool paused) { Service<StoredSettings>().SetString("paused", paused ? "yes" : "no"); });
    platform.Paused.Invoke(true);
    EXPECT_EQ(OnDisk("paused"), "yes");

    const DateTime before = Time::UtcNow();
    application.Step();
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_GT(Time::UtcNow(), before);

    platform.Paused.Invoke(false);
    application.Step();
    EXPECT_GT(Time::Now(), 0);
}

TEST_F(ApplicationTest, QuittingWaitsForTheEndOfTheFrameAndIsAnnouncedOnce) {
    int announced = 0;
    world.Quitting.Subscribe(world, [&] { Service<StoredSettings>().SetString("quit", std::to_string(++announced)); });
    platform.QuitRequested.Invoke();
    EXPECT_EQ(announced, 0);

    application.Run();
    application.Quit();
    EXPECT_EQ(OnDisk("quit"), "1");
}

TEST_F(ApplicationTest, ChangesReachTheDiskWithinASecond) {
    Service<StoredSettings>().SetString("volume", "low");
    for (int frame = 0; frame < 61; ++frame) application.Step();
    // Handed to the writer by now, which takes a moment more.
    for (int wait = 0; wait < 1000 && OnDisk("volume") != "low"; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(OnDisk("volume"), "low");
}

// A minimised game that the system finds still busy may be ended. A closed one has every save on the disk.
TEST(ApplicationOnAStalledDisk, APauseWaitsForTheSavesASecondAndAHalfAtMostAndAQuitForAllOfThem) {
    const TempFolder folder;
    // Two seconds for every file.
    const auto disk = std::make_shared<HeldDisk>(folder.Path(), std::chrono::seconds(2));
    HeadlessPlatform platform{{.Disk = disk}};
    Application application{platform, {{SourceFolder() / "resources"}}};
    application.OpenStores("password", "salt");
    std::vector<std::string> warnings;
    const Log::Tap tap([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Service<StoredSettings>().SetString("paused", "yes");

    using Clock = std::chrono::steady_clock;
    const Clock::time_point paused = Clock::now();
    platform.Paused.Invoke(true);
    // The file and its copy would take four seconds.
    EXPECT_LT(Clock::now() - paused, std::chrono::milliseconds(3000));
    EXPECT_GE(Clock::now() - paused, std::chrono::milliseconds(1400));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("still being written")));
    EXPECT_FALSE(disk->Exists("settings.json.copy"));

    const Clock::time_point quit = Clock::now();
    application.Quit();
    EXPECT_GE(Clock::now() - quit, std::chrono::milliseconds(1500));
    EXPECT_THAT(disk->Read("settings.json.copy"), testing::Optional(testing::HasSubstr("\"paused\": \"yes\"")));
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace engine
