/*
 * Checks that opening a link never holds up a frame, that a failure comes back through a callback
 * while frames run, and that a device already destroyed stays silent. The fixture points PATH at
 * an empty temporary folder, into which a test may put a shell script as the opener. That script
 * records the argument it got, sleeps, and exits with a chosen status, so a test controls both the
 * outcome and its timing.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The system's opener is whatever comes first on the path: here one of our own, or none at all.
class SdlDeviceTest : public WorldTest {
protected:
    // The old PATH is copied before the body replaces it, so that the destructor can put it back
    // for later tests.
    SdlDeviceTest() : _path(std::getenv("PATH") ? std::getenv("PATH") : "") { setenv("PATH", bin.Path().c_str(), 1); }
    ~SdlDeviceTest() override { setenv("PATH", _path.c_str(), 1); }

    void GiveOpener(int exitStatus, double seconds = 0) {
        const fs::path opener = bin.Path() / "xdg-open";
        // PATH holds only the temporary folder, so sleep needs its full path. The link is recorded
        // before the sleep, and the stream closes at the end of this statement, before the script
        // can be run.
        std::ofstream(opener) << fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > \"{}\"\n/bin/sleep {}\nexit {}\n",
                                             (bin.Path() / "opened").string(), seconds, exitStatus);
        fs::permissions(opener, fs::perms::owner_all);
    }

    /// Whether it was reported as not opened, within two seconds; the frames go on meanwhile.
    bool FailsToOpen(const std::string& url) {
        bool failed = false;
        const auto start = std::chrono::steady_clock::now();
        device.OpenUrl(url, [&failed] { failed = true; });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "the frame waited";
        // 120 frames of 16 ms make about 1.9 seconds. A link that opens takes all of it, since
        // success is seen only as the lack of a report.
        for (int frame = 0; frame < 120 && !failed; ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return failed;
    }

    std::string Opened() const {
        std::string text;
        std::getline(std::ifstream(bin.Path() / "opened"), text);
        return text;
    }

    TempFolder bin;
    MemoryStorage storage;
    SdlDevice device{storage};

private:
    std::string _path;
};

TEST_F(SdlDeviceTest, ALinkThatNothingOpensIsReportedOnTheMainThreadAndOneThatOpensIsNot) {
    // The space, semicolon and ampersand would split this link if a shell read it unquoted; it
    // must arrive as one argument.
    const std::string url = "mailto:support@pawlora.example?subject=[Android] Pawlora&body=%0a; rm -rf x";
    EXPECT_TRUE(FailsToOpen(url));

    GiveOpener(3, 0.5);
    EXPECT_TRUE(FailsToOpen(url));
    EXPECT_EQ(Opened(), url);

    GiveOpener(0);
    EXPECT_FALSE(FailsToOpen("https://pawlora.example/terms"));
    EXPECT_EQ(Opened(), "https://pawlora.example/terms");
}

TEST_F(SdlDeviceTest, ALinkStillOpeningWhenTheDeviceGoesReportsNothingAfterwards) {
    GiveOpener(3, 0.3);
    // Lines may be logged from another thread, so the list is guarded.
    std::mutex lock;
    std::vector<std::string> lines;
    const Log::Tap tap([&](Log::Level, std::string_view line) {
        const std::scoped_lock held(lock);
        lines.emplace_back(line);
    });
    bool failed = false;
    {
        // A device of its own, destroyed after one frame while the opener still sleeps for 0.3
        // seconds.
        SdlDevice leaving{storage};
        leaving.OpenUrl("https://pawlora.example/terms", [&failed] { failed = true; });
        RunFrames();
    }
    // 40 frames of 16 ms last 0.64 seconds, long enough for the opener to have failed.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }

    EXPECT_FALSE(failed);
    const std::scoped_lock held(lock);
    EXPECT_THAT(lines, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
