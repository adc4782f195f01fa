/*
 * Two small components that act on a control on their own node: one plays a sound when a button is
 * tapped, the other gives a slider its value from the stored settings.
 */
#include "app/widgets/controls/ButtonSound.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/controls/ReactiveButton.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Slider.h"

namespace pawlora {

static const RegisterComponent<ButtonSound> registerButtonSound{"ButtonSound"};
static const RegisterComponent<SliderValueFromMemory> registerSliderValueFromMemory{"SliderValueFromMemory"};

void ButtonSound::OnCreate() {
    // Listening first lets the click sound even if the button's own action destroys it.
    const auto play = [this] { AudioAssistant::Shot(_soundName); };
    if (const auto button = GetNode().Get<Button>()) button->Clicked.Subscribe(*this, play);
    // A ReactiveButton raises this event in place of the ordinary click while it is not clickable,
    // so a refused tap sounds as well.
    if (const auto button = GetNode().Get<ReactiveButton>()) button->OnClickWhenNotClickable.Subscribe(*this, play);
}

void SliderValueFromMemory::OnEnable() {
    GetNode().Get<Slider>()->SetValue(Service<StoredSettings>().GetFloat(_key));
}

}  // namespace pawlora
