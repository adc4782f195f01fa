/*
 * Starts the configured music once the audio service is handed over, unless no track is named, and
 * plays the sound effect in Start.
 */
#include "app/audio/SoundPlayer.h"

namespace pawlora {

static const RegisterComponent<SoundPlayer> registerSoundPlayer{"SoundPlayer"};

void SoundPlayer::Describe(Fields& fields) {
    fields("sfx", _sfx);
    fields("music", _music);
}

void SoundPlayer::Construct(AudioAssistant& audio) {
    if (!_music.empty()) audio.PlayMusic(_music);
}

void SoundPlayer::Start() {
    AudioAssistant::Shot(_sfx);
}

}  // namespace pawlora
