#pragma once

#include "app/audio/SoundCatalogue.h"

namespace engine {
class Pager;
}

namespace pawlora {

class AudioAssistant;

struct LobbyAudioSettings {
    SoundName BackgroundMusic;
    SoundName SwipeSound;
};

/// The home screen's music, and the swish of a page that is turned. The jump to the first page is silent.
class MetaHomeAudioPlayer final : public Object, public IInitializable {
public:
    MetaHomeAudioPlayer(LobbyAudioSettings settings, Pager& pager, AudioAssistant& audio)
        : _settings(std::move(settings)), _pager(pager), _audio(audio) {}

    void Initialize() override;

private:
    LobbyAudioSettings _settings;
    Pager& _pager;
    AudioAssistant& _audio;
    std::optional<int> _page;
};

}  // namespace pawlora
