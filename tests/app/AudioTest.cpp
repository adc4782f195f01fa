/*
 * Plays sounds and music through the audio assistant and reads the result off a silent speaker
 * that records effects, track and volume. Time passes only when a test runs frames or seconds,
 * which is what moves fades and the mixing window on.
 */
#include "app/ShellTest.h"
#include "app/audio/AudioAssistant.h"

namespace pawlora {
namespace {

class AudioTest : public ShellTest {
protected:
    AudioAssistant& audio = Service<AudioAssistant>();
    SilentAudio& speaker = platform.Speaker;
};

TEST_F(AudioTest, ASoundPlaysOnceInAMixingWindow) {
    for (const char* name : {"UI/ButtonClick_1", "UI/ButtonClick_1", "UI/Pop", "UI/NoSuchSound"})
        AudioAssistant::Shot(name);
    // Four requests make two effects: the repeated click falls into the same window, and the
    // unknown name plays nothing.
    EXPECT_EQ(speaker.EffectsPlayed, 2);
    RunFrames(3);
    AudioAssistant::Shot("UI/ButtonClick_1");
    EXPECT_EQ(speaker.EffectsPlayed, 3);
}

TEST_F(AudioTest, TheTrackAskedForLastFadesInToTheStoredVolume) {
    audio.PlayMusic("GamePlay/Music_Harp");
    RunSeconds(0.1f);
    EXPECT_LT(speaker.MusicVolume, 0.1f);
    audio.StopCurrentMusic();
    audio.PlayMusic("GamePlay/Music_Guitar");
    RunSeconds(1);
    EXPECT_EQ(speaker.Music.stem(), "Music_Guitar");
    EXPECT_FLOAT_EQ(speaker.MusicVolume, settings.GetFloat("Music Volume"));

    audio.PlayMusic("GamePlay/Music_Guitar");
    // Asking for the track that is already playing must not restart its fade, so the volume is
    // still full. Silencing then lowers it to a fifth, 0.4 to 0.08.
    EXPECT_FLOAT_EQ(speaker.MusicVolume, 0.4f);
    audio.SilenceMusic(true);
    EXPECT_FLOAT_EQ(speaker.MusicVolume, 0.08f);
}

TEST_F(AudioTest, ATrackAskedForWhileMutedPlaysOnUnmuting) {
    audio.MuteButton();
    audio.PlayMusic("GamePlay/Music_Harp");
    RunSeconds(1);
    EXPECT_TRUE(speaker.Music.empty());
    EXPECT_EQ(settings.GetInt("Mute"), 1);
    audio.MuteButton();
    RunSeconds(1);
    EXPECT_EQ(speaker.Music.stem(), "Music_Harp");
}

}  // namespace
}  // namespace pawlora
