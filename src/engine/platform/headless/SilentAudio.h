#pragma once

#include "engine/platform/Audio.h"

namespace engine {

/// Plays nothing and keeps what it was told, for tests to read.
class SilentAudio : public Audio {
public:
    void PlayEffect(const std::filesystem::path& file) override {
        LastEffect = file;
        ++EffectsPlayed;
    }
    bool IsEffectPlaying() const override { return false; }
    void SetEffectsVolume(float volume) override { EffectsVolume = volume; }

    void PlayMusic(const std::filesystem::path& file) override { Music = file; }
    void StopMusic() override { Music.clear(); }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }

    void SetPaused(bool paused) override { Paused = paused; }

    std::filesystem::path LastEffect;
    int EffectsPlayed = 0;
    float EffectsVolume = 1;
    std::filesystem::path Music;  ///< Empty while none plays.
    float MusicVolume = 1;
    bool Paused = false;
};

}  // namespace engine
