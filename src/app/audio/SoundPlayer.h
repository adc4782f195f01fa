#pragma once

#include "app/audio/AudioAssistant.h"

namespace pawlora {

/// Starts a track when its scene or window is made, and plays a sound when it first shows.
class SoundPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AudioAssistant& audio);
    void Start() override;

private:
    SoundName _sfx;
    SoundName _music;
};

}  // namespace pawlora
