#include "engine/platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/platform/headless/SilentAudio.h"
#include "engine/platform/sdl/SdlHandle.h"

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Takes over a device that has just been opened.
class SdlAudio : public Audio {
public:
    SdlAudio() { Mix_AllocateChannels(EffectChannels); }

    ~SdlAudio() override {
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::filesystem::path& file) override {
        const auto [effect, isNew] = _effects.try_emplace(file);
        if (isNew) {
            effect->second.reset(Mix_LoadWAV(file.c_str()));
            if (!effect->second) Log::Error("Cannot load {}: {}", file.string(), Mix_GetError());
        }
        // With every channel busy, one effect more would not be heard anyway.
        if (effect->second) Mix_PlayChannel(AnyChannel, effect->second.get(), 0);
    }

    bool IsEffectPlaying() const override { return Mix_Playing(AnyChannel) > 0; }
    void SetEffectsVolume(float volume) override { Mix_Volume(AnyChannel, ToMixer(volume)); }

    void PlayMusic(const std::filesystem::path& file) override {
        _music.reset(Mix_LoadMUS(file.c_str()));
        if (!_music || Mix_PlayMusic(_music.get(), Forever) != 0) {
            Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
        }
    }

    void StopMusic() override { _music.reset(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(ToMixer(volume)); }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(AnyChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(AnyChannel);
            Mix_ResumeMusic();
        }
    }

private:
    std::map<std::filesystem::path, SdlHandle<Mix_Chunk, Mix_FreeChunk>> _effects;
    SdlHandle<Mix_Music, Mix_FreeMusic> _music;
};

}  // namespace

std::unique_ptr<Audio> OpenSdlAudio() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0) {
        return std::make_unique<SdlAudio>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

}  // namespace engine
