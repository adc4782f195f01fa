/*
 * Describes the settings that a window shares with all others, and silences the music from Start
 * to OnDestroy if the window asks for it.
 */
#include "app/windows/WindowView.h"

#include "app/audio/AudioAssistant.h"

namespace pawlora {

static const RegisterComponent<WindowView> registerWindowView{"WindowView"};

void WindowView::Describe(Fields& fields) {
    fields("showAnimation", _showType);
    fields("hideAnimation", _hideType);
    fields("withOverlay", _withOverlay);
    fields("invisibleOverlay", _invisibleOverlay);
    fields("silenceMusic", _silenceMusic);
    fields("showSound", _showSound);
    fields("hideSound", _hideSound);
}

void WindowView::Start() {
    if (AudioAssistant* audio = AudioAssistant::main(); audio && _silenceMusic) audio->SilenceMusic(true);
}

// An override that leaves out this base call never sends the false that answers Start's true.
void WindowView::OnDestroy() {
    if (AudioAssistant* audio = AudioAssistant::main(); audio && _silenceMusic) audio->SilenceMusic(false);
}

}  // namespace pawlora
