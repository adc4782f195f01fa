/*
 * Plays effects and music through the engine's Audio and keeps volumes and the mute switch in
 * StoredSettings. Effects asked for with Shot travel as a PlayClipSignal to PlaySfx, where a
 * buffer that a routine keeps emptying holds back repeats. Music goes from PlayMusic through
 * CrossFadeTo into the CrossFade routine, of which only the latest runs. _currentTrack is the
 * track asked for, and _musicClip the recording that the routine last took up; the two differ
 * during a fade and while muted.
 */
#include "app/audio/AudioAssistant.h"

#include "contracts/AudioSignals.h"
#include "engine/audio/Sounds.h"
#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

namespace {

constexpr const char* MusicVolumeKey = "Music Volume";
constexpr const char* SfxVolumeKey = "SFX Volume";
constexpr const char* MuteKey = "Mute";

constexpr float DefaultMusicVolume = 0.4f;
constexpr float DefaultSfxVolume = 1;
constexpr float SilencedShare = 0.2f;

constexpr float MixBufferClearDelay = 0.02f;
constexpr float FadeOutTime = 0.1f;
constexpr float FadeInTime = 0.3f;

}  // namespace

AudioAssistant::AudioAssistant(Audio& audio, StoredSettings& settings, SignalBus& signalBus)
    : _audio(audio), _settings(settings), _mute(settings.GetInt(MuteKey) == 1) {
    // Reads the stored volume, or the default, and sets it again. This brings the audio into line,
    // and on a first run it also writes the default into the settings.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    StartRoutine(ClearMixBuffer());
    signalBus.Subscribe<PlayClipSignal>(*this, [this](const PlayClipSignal& signal) { PlaySfx(signal.Clip); });
}

AudioAssistant* AudioAssistant::main() {
    return World::Current().ProjectScope().TryResolve<AudioAssistant>();
}

void AudioAssistant::Shot(std::string_view soundName) {
    if (!soundName.empty()) Service<SignalBus>().Fire(PlayClipSignal{std::string(soundName)});
}

void AudioAssistant::PlaySfx(std::string_view soundName) {
    const Sound* sound = SoundCatalogue::Get().Find(soundName);
    // Repeats are told by the address of the Sound, which holds because the catalogue's list does
    // not change after it is built.
    if (!sound || sound->clips.empty() || std::ranges::count(_mixBuffer, sound) > 0) return;
    _mixBuffer.push_back(sound);
    const int clip = Random::Cosmetic().Range(0, static_cast<int>(sound->clips.size()));
    _audio.PlayEffect(Sounds::FileOf(sound->clips[clip]));
}

bool AudioAssistant::IsSfxPlay() const {
    return _audio.IsEffectPlaying();
}

void AudioAssistant::PlayMusic(std::string_view trackName) {
    if (trackName == _currentTrack) return;
    // An empty name leaves _currentTrack as it is; StopCurrentMusic clears it afterwards. When
    // nothing was asked for, the empty name equals _currentTrack and the call ends above.
    if (!trackName.empty()) _currentTrack = trackName;
    CrossFadeTo(trackName);
}

void AudioAssistant::StopCurrentMusic() {
    PlayMusic({});
    _currentTrack.clear();
}

void AudioAssistant::SilenceMusic(bool silence) {
    // The share is applied to the audio only and never stored, so the volume can be brought back:
    // a stored 0.4 is played at 0.08 and then at 0.4 again.
    _audio.SetMusicVolume(musicVolume() * (silence ? SilencedShare : 1));
}

void AudioAssistant::MuteButton() {
    _mute = !_mute;
    _settings.SetBool(MuteKey, _mute);
    _settings.Save();
    // _currentTrack is kept while muted, so the next press finds the track to return to.
    CrossFadeTo(_mute ? std::string_view() : _currentTrack);
}

float AudioAssistant::musicVolume() const {
    return _settings.GetFloat(MusicVolumeKey, DefaultMusicVolume);
}

float AudioAssistant::sfxVolume() const {
    return _settings.GetFloat(SfxVolumeKey, DefaultSfxVolume);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    _settings.SetFloat(MusicVolumeKey, volume);
    _audio.SetMusicVolume(volume);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
    _settings.SetFloat(SfxVolumeKey, volume);
    _audio.SetEffectsVolume(volume);
}

void AudioAssistant::CrossFadeTo(std::string_view trackName) {
    const Sound* track = SoundCatalogue::Get().Find(trackName);
    // The track asked for last is the one that must end up playing.
    _crossFade.Stop();
    // Music takes the first clip, where an effect picks one at random. The clip is passed as a
    // string of its own, since the routine runs on after the caller's view may be gone.
    _crossFade = StartRoutine(CrossFade(track && !track->clips.empty() ? track->clips.front() : ""));
}

Routine AudioAssistant::CrossFade(std::string clip) {
    // Skipped when no clip was taken up before. Unscaled time keeps the fade going when the game's
    // own time is slowed or stopped.
    for (float left = FadeOutTime; left > 0 && !_musicClip.empty(); left -= Time::UnscaledDelta()) {
        _audio.SetMusicVolume(left * musicVolume());
        co_yield NextFrame;
    }

    // Set only after the loop, which tests it. If the routine is stopped during the loop, the old
    // clip is still named here and the next routine deals with it.
    _musicClip = clip;
    // A track asked for while muted ends here in silence; PlayMusic has noted its name for
    // MuteButton.
    if (clip.empty() || _mute) {
        _audio.StopMusic();
        co_return;
    }

    // Set before the clip starts, so that its first moment is not heard at the level left from
    // before.
    _audio.SetMusicVolume(0);
    _audio.PlayMusic(Sounds::FileOf(clip));
    for (float passed = 0; passed < FadeInTime; passed += Time::UnscaledDelta()) {
        _audio.SetMusicVolume(passed * musicVolume());
        co_yield NextFrame;
    }
    _audio.SetMusicVolume(musicVolume());
}

Routine AudioAssistant::ClearMixBuffer() {
    // With frames of 0.016 s, waited reaches 0.016 and then 0.032, so the buffer is cleared every
    // second frame, for all sounds at once.
    for (float waited = 0;; waited += Time::UnscaledDelta()) {
        if (waited >= MixBufferClearDelay) {
            _mixBuffer.clear();
            waited = 0;
        }
        co_yield NextFrame;
    }
}

}  // namespace pawlora
