#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "contracts/Engine.h"

namespace engine {
class Audio;
class StoredSettings;
}  // namespace engine

namespace pawlora {

/// Plays the music and the sound effects, and remembers their volumes.
class AudioAssistant : public Object {
public:
    /// What the settings and pause windows switch the two back on at.
    static constexpr float MusicOnVolume = 0.5f;
    static constexpr float SfxOnVolume = 1;

    AudioAssistant(Audio& audio, StoredSettings& settings, SignalBus& signalBus);

    /// Null in a world without sound.
    static AudioAssistant* main();

    /// Plays a sound from anywhere. An empty or unknown name plays nothing.
    static void Shot(std::string_view soundName);

    /// One name sounds at most once within a fiftieth of a second, however many chips ask for it.
    void PlaySfx(std::string_view soundName);
    bool IsSfxPlay() const;

    /// Fades over to a track, unless it was the last one asked for. An unknown name fades to silence.
    void PlayMusic(std::string_view trackName);
    void StopCurrentMusic();
    /// Lowers the music to a fifth, or brings it back.
    void SilenceMusic(bool silence);
    /// Switches the music off or on without touching its volume.
    void MuteButton();

    float musicVolume() const;
    float sfxVolume() const;
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);

private:
    void CrossFadeTo(std::string_view trackName);
    Routine CrossFade(std::string clip);
    Routine ClearMixBuffer();

    Audio& _audio;
    StoredSettings& _settings;
    bool _mute = false;
    std::string _currentTrack;
    std::string _musicClip;
    RoutineHandle _crossFade;
    std::vector<const Sound*> _mixBuffer;
};

}  // namespace pawlora
