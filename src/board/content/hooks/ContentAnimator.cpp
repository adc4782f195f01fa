#include "board/content/hooks/ContentAnimator.h"

#include "engine/animation/ClipPlayer.h"

namespace pawlora {

static const RegisterComponent<ContentAnimator> registerContentAnimator{"ContentAnimator"};

/// A loop that is no further than this into a round is stopped at once.
static constexpr float RoundStart = 0.1f;

void ContentAnimator::Clip::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
}

void ContentAnimator::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("ignoreTimeScale", _ignoreTimeScale);
}

void ContentAnimator::OnCreate() {
    _player = GetNode().Get<ClipPlayer>();
    if (_player && _ignoreTimeScale) StartRoutine(RunWhilePaused());
}

std::string_view ContentAnimator::ClipOf(std::string_view name) const {
    const auto alias = std::ranges::find(_clips, name, &Clip::name);
    const std::string_view clip = alias != _clips.end() ? alias->clip : name;
    return _player && _player->Has(clip) ? clip : std::string_view();
}

void ContentAnimator::Play(std::string_view name) {
    const std::string_view clip = ClipOf(name);
    if (clip.empty()) return;
    _completion.Stop();
    _currentClip = name;
    _player->Play(clip);
}

Routine ContentAnimator::PlayAndWait(std::string_view name) {
    Play(name);
    return WaitWhilePlaying(std::string(name));
}

Routine ContentAnimator::WaitWhilePlaying(std::string name) {
    while (IsPlaying(name)) co_yield NextFrame;
}

void ContentAnimator::Stop(std::string_view name) {
    if (IsPlaying(name)) _player->Stop();
    _currentClip.clear();
}

void ContentAnimator::Complete(std::string_view name) {
    if (IsPlaying(name) && _completion.IsDone()) _completion = StartRoutine(FinishRound(std::string(name)));
}

// It waits for a moment in time and not for a frame near the round's start, which a long frame would jump over.
Routine ContentAnimator::FinishRound(std::string name) {
    const float length = std::max(_player->Length(ClipOf(name)), RoundStart);
    const float end = std::ceil((_player->ClipTime() - RoundStart) / length) * length;
    do co_yield NextFrame;
    while (IsPlaying(name) && _player->ClipTime() < end);
    if (IsPlaying(name)) Stop(name);
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
    if (const std::string_view clip = ClipOf(name); !clip.empty()) StartRoutine(PlayWhenIdle(std::string(clip)));
}

Routine ContentAnimator::PlayWhenIdle(std::string clip) {
    while (IsPlaying()) co_yield NextFrame;
    _player->Play(clip);
}

Routine ContentAnimator::RunWhilePaused() {
    for (;;) {
        _player->SetIgnoreTimeScale(Time::Scale() == 0 && !_currentClip.empty());
        co_yield NextFrame;
    }
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
    return IsPlaying() && _player->IsPlaying(ClipOf(name));
}

bool ContentAnimator::IsPlaying() const {
    return _player && _player->IsPlaying();
}

}  // namespace pawlora
