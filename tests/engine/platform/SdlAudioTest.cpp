#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlHandle.h"
#include "support/ExpectedErrors.h"
#include "support/Folders.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// The processor time of the calling thread alone, which other threads and the machine's load do not move.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A real mixer on a device that plays into nothing.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = OpenSdlAudio();
    }

    /// Runs frames until an effect is heard, for a second at most.
    bool HeardWithin(std::chrono::milliseconds longest) {
        for (const auto end = std::chrono::steady_clock::now() + longest; std::chrono::steady_clock::now() < end;) {
            audio->BeginFrame();
            if (Mix_Playing(-1) > 0) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    /// Runs frames, stopping whatever starts, until nothing waits for its file; tells whether `file` was heard.
    bool HeardUntilSettled(const std::filesystem::path& file) {
        const SdlHandle<Mix_Chunk, Mix_FreeChunk> watched(Mix_LoadWAV(file.c_str()));
        bool heard = false;
        for (const auto end = std::chrono::steady_clock::now() + 20s;
             audio->IsEffectPlaying() && std::chrono::steady_clock::now() < end;) {
            audio->BeginFrame();
            for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
                if (!Mix_Playing(channel)) continue;
                heard = heard || (watched && Mix_GetChunk(channel)->alen == watched->alen);
                Mix_HaltChannel(channel);
            }
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(audio->IsEffectPlaying()) << "still waiting for a file";
        return heard;
    }

    const std::filesystem::path win = BuildFolder() / "baked/Sound/GamePlay/YouWin.ogg";
    const std::filesystem::path lose = BuildFolder() / "baked/Sound/GamePlay/YouLose.ogg";
    std::unique_ptr<Audio> audio;
};

TEST_F(SdlAudioTest, AnEffectPlayedFirstIsDecodedOffTheCallersThreadAndStartsOnceItIsDecoded) {
    ASSERT_GT(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no mixer on the dummy driver";
    const auto beforeDecoding = ThreadTime();
    Mix_FreeChunk(Mix_LoadWAV(win.c_str()));
    const auto decoding = ThreadTime() - beforeDecoding;

    const auto beforePlaying = ThreadTime();
    audio->PlayEffect(win);
    EXPECT_LT(ThreadTime() - beforePlaying, decoding / 4);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio->IsEffectPlaying()) << "an effect on its way must count as playing";

    EXPECT_TRUE(HeardWithin(1s));
    EXPECT_TRUE(audio->IsEffectPlaying());
    // Once decoded it stays so: the next play starts at once.
    audio->PlayEffect(win);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlAudioTest, OnlyAFileThatTakesTooLongToDecodeDropsItsEffectAndAMissingOneIsNeverHeard) {
    // A long frame, or the background, holds back what set the effect off as well.
    audio->PlayEffect(win);
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(HeardWithin(100ms));
    Mix_HaltChannel(-1);

    // Behind two whole pieces of music on the reader, it would be heard too late to belong to what set it off.
    audio->PlayEffect(BuildFolder() / "baked/Sound/GamePlay/Music_Harp.ogg");
    audio->PlayEffect(BuildFolder() / "baked/Sound/GamePlay/Music_Guitar.ogg");
    audio->PlayEffect(lose);
    EXPECT_FALSE(HeardUntilSettled(lose));

    const ExpectedErrors expected{"Cannot load " + (BuildFolder() / "baked/Sound/NoSuchEffect.ogg").string()};
    audio->PlayEffect(BuildFolder() / "baked/Sound/NoSuchEffect.ogg");
    EXPECT_FALSE(HeardWithin(100ms));
    EXPECT_FALSE(audio->IsEffectPlaying());
}

TEST_F(SdlAudioTest, ThePlatformsFrameStartsWhatIsReady) {
    HeadlessPlatform platform({.Loudspeaker = audio.get()});
    audio->PlayEffect(win);
    for (const auto end = std::chrono::steady_clock::now() + 1s;
         Mix_Playing(-1) == 0 && std::chrono::steady_clock::now() < end;) {
        platform.BeginFrame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, AnEffectSetOffBeforeThePauseWaitsWithTheRest) {
    audio->PlayEffect(win);
    audio->SetPaused(true);
    ASSERT_TRUE(HeardWithin(1s));
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioTest, ClosingFinishesOnlyTheFileInHand) {
    const std::filesystem::path longest = BuildFolder() / "baked/Sound/GamePlay/Music_Harp.ogg";
    const auto beforeDecoding = std::chrono::steady_clock::now();
    Mix_FreeChunk(Mix_LoadWAV(longest.c_str()));
    const auto decoding = std::chrono::steady_clock::now() - beforeDecoding;

    // Every other file together takes about twice as long as the longest.
    audio->PlayEffect(longest);
    for (const auto& file : std::filesystem::recursive_directory_iterator(BuildFolder() / "baked/Sound")) {
        if (file.path().extension() == ".ogg") audio->PlayEffect(file.path());
    }
    const auto beforeClosing = std::chrono::steady_clock::now();
    audio.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - beforeClosing, decoding * 2);
}

}  // namespace
}  // namespace engine
