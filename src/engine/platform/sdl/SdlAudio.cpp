#include "engine/platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/headless/SilentAudio.h"
#include "engine/platform/sdl/SdlHandle.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Chunk = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;
/// An effect whose file takes longer than this to decode would be heard too late to belong to what set it off.
constexpr auto LatestStart = std::chrono::milliseconds(250);

int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Decodes effects' files one after another on a thread of its own. The mixer lets a file be decoded into a chunk
/// while it plays; everything that touches a channel stays on the game's thread.
class EffectReader {
public:
    struct Read {
        std::filesystem::path File;
        Chunk Effect;
        std::string Error;
        Clock::time_point Done;
    };

    void Ask(std::filesystem::path file) {
        {
            const std::scoped_lock lock(_mutex);
            _asked.push_back(std::move(file));
        }
        _wake.notify_one();
    }

    /// What has been decoded since the last call.
    std::vector<Read> Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_read, {});
    }

private:
    void Work(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        // Waiting gives in to a stop only with nothing asked, so look at the stop again: closing finishes the file in
        // hand, not every file asked for.
        while (_wake.wait(lock, stop, [this] { return !_asked.empty(); }) && !stop.stop_requested()) {
            const std::filesystem::path file = std::move(_asked.front());
            _asked.pop_front();
            lock.unlock();
            Chunk effect(Mix_LoadWAV(file.c_str()));
            // The mixer's error is the calling thread's own.
            std::string error = effect ? "" : Mix_GetError();
            lock.lock();
            _read.push_back({file, std::move(effect), std::move(error), Clock::now()});
        }
        // SDL keeps that error for each thread, and lets it go by itself only for threads of its own.
        SDL_TLSCleanup();
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::filesystem::path> _asked;
    std::vector<Read> _read;
    // Last, so that it stops, finishing the file in hand, before the rest goes.
    std::jthread _thread{[this](std::stop_token stop) { Work(std::move(stop)); }};
};

/// Takes over a device that has just been opened.
class SdlAudio : public Audio {
public:
    SdlAudio() {
        // The mixer readies its decoder of compressed sound at first use, unguarded: readied here, before anything is
        // asked of the reader, neither the reader nor the first music can race to do it.
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(EffectChannels);
    }

    ~SdlAudio() override {
        // The reader's chunks must go before the device does.
        _reader.reset();
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// An effect played for the first time starts once its file is decoded, a frame or so later.
    void PlayEffect(const std::filesystem::path& file) override {
        if (const auto effect = _effects.find(file); effect != _effects.end()) {
            Play(effect->second.get());
            return;
        }
        if (_reading.insert(file).second) _reader->Ask(file);
        _waiting.push_back({file, Clock::now()});
    }

    /// An effect waiting for its file counts as playing: it will be heard.
    bool IsEffectPlaying() const override { return !_waiting.empty() || Mix_Playing(AnyChannel) > 0; }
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
        _paused = paused;
        if (paused) {
            for (Waiting& waiting : _waiting) waiting.Held = true;
            Mix_Pause(AnyChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(AnyChannel);
            Mix_ResumeMusic();
        }
    }

    void BeginFrame() override {
        for (EffectReader::Read& read : _reader->Take()) {
            if (!read.Effect) Log::Error("Cannot load {}: {}", read.File.string(), read.Error);
            _reading.erase(read.File);
            const auto effect = _effects.try_emplace(std::move(read.File), std::move(read.Effect)).first;
            std::erase_if(_waiting, [&](const Waiting& waiting) {
                if (waiting.File != effect->first) return false;
                // Only the time its file took can make it late: a long frame or the background holds back what it
                // belongs to as well.
                if (read.Done - waiting.Asked <= LatestStart) Play(effect->second.get(), waiting.Held && _paused);
                return true;
            });
        }
    }

private:
    struct Waiting {
        std::filesystem::path File;
        Clock::time_point Asked;
        // Set off before the game went to the background, it waits there with the effects that were playing.
        bool Held = false;
    };

    static void Play(Mix_Chunk* effect, bool held = false) {
        // With every channel busy, one effect more would not be heard anyway.
        const int channel = effect ? Mix_PlayChannel(AnyChannel, effect, 0) : -1;
        if (channel >= 0 && held) Mix_Pause(channel);
    }

    std::map<std::filesystem::path, Chunk> _effects;
    std::set<std::filesystem::path> _reading;
    std::vector<Waiting> _waiting;
    std::unique_ptr<EffectReader> _reader = std::make_unique<EffectReader>();
    SdlHandle<Mix_Music, Mix_FreeMusic> _music;
    bool _paused = false;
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
