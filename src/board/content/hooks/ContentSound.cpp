/*
 * Copies the described name and clip pairs into a map at creation, so that a later request needs
 * one lookup. While the session limit is on, requests are dropped unless a session exists and is
 * playing.
 */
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
    fields("clips", clips);
    fields("onlyDuringSession", _onlyDuringSession);
}

void ContentSound::OnCreate() {
    // The first entry wins when a name is listed twice, since try_emplace leaves an existing key
    // alone.
    for (const Entry& entry : clips) _clips.try_emplace(entry.name, entry.clip);
}

void ContentSound::Play(std::string_view name) const {
    const SessionInfo* session = SessionInfo::current();
    if (_onlyDuringSession && !(session && session->isPlaying)) return;
    if (const auto found = _clips.find(name); found != _clips.end()) AudioAssistant::Shot(found->second);
}

}  // namespace pawlora
