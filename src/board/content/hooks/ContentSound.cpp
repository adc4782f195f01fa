#include "board/content/hooks/ContentSound.h"

#include "app/audio/AudioAssistant.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<ContentSound> registerContentSound{"ContentSound"};

void ContentSound::Entry::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
}

void ContentSound::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("onlyDuringSession", _onlyDuringSession);
}

void ContentSound::Play(std::string_view name) const {
    const SessionInfo* session = SessionInfo::current();
    if (_onlyDuringSession && !(session && session->isPlaying)) return;
    const auto found = std::ranges::find(_clips, name, &Entry::name);
    if (found != _clips.end()) AudioAssistant::Shot(found->clip);
}

}  // namespace pawlora
