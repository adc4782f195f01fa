#pragma once

#include "app/audio/SoundCatalogue.h"

namespace pawlora {

/// Makes the button on its node sound when it is tapped.
class ButtonSound : public Component {
public:
    void Describe(Fields& fields) override { fields("sound", _soundName); }
    void OnCreate() override;

private:
    SoundName _soundName = "UI/ButtonClick_1";
};

/// Sets the slider on its node to a stored number whenever it is enabled.
class SliderValueFromMemory : public Component {
public:
    void Describe(Fields& fields) override { fields("key", _key); }
    void OnEnable() override;

private:
    std::string _key;
};

}  // namespace pawlora
