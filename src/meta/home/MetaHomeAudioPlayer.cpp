/*
 * Starts the background music, then plays the swipe sound whenever the selected page changes.
 */
#include "meta/home/MetaHomeAudioPlayer.h"

#include "app/audio/AudioAssistant.h"
#include "engine/ui/Pager.h"

namespace pawlora {

void MetaHomeAudioPlayer::Initialize() {
    _audio.PlayMusic(_settings.BackgroundMusic);
    _pager.ItemSelected.Subscribe(*this, [this](int page) {
        // The first selection finds _page empty and is compared with itself, so it is silent;
        // going from page 1 to 2 compares 1 with 2 and plays.
        if (std::exchange(_page, page).value_or(page) != page) _audio.PlaySfx(_settings.SwipeSound);
    });
}

}  // namespace pawlora
