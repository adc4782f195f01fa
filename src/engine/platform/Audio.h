#pragma once

#include <filesystem>

namespace engine {

/// The loudspeaker: one looping piece of music and any number of effects over it. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayEffect(const std::filesystem::path& file) = 0;
    virtual bool IsEffectPlaying() const = 0;
    virtual void SetEffectsVolume(float volume) = 0;

    /// Replaces the music that is playing.
    virtual void PlayMusic(const std::filesystem::path& file) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    /// Holds everything while the game is in the background.
    virtual void SetPaused(bool paused) = 0;

    /// Starts what has become ready since the last frame. The platform calls it at the start of every frame.
    virtual void BeginFrame() {}
};

}  // namespace engine
