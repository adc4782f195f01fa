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
    fields("clips", clips);
    fields("ignoreTimeScale", _ignoreTimeScale);
}

void ContentAnimator::OnCreate() {
    anim = GetNode().Get<ClipPlayer>();
    PutAnimations();
    if (anim && _ignoreTimeScale) StartRoutine(RunWhilePaused());
}

// The player already holds its clips under their own names, so only the other names need a place here.
void ContentAnimator::PutAnimations() {
    _clips.clear();
    for (const Clip& entry : clips) {
        if (!entry.clip.empty()) _clips[entry.name] = entry.clip;
    }
}

std::string_view ContentAnimator::ClipOf(std::string_view name) const {
    const auto alias = _clips.find(name);
    const std::string_view clip = alias != _clips.end() ? std::string_view(alias->second) : name;
    return anim && anim->Has(clip) ? clip : std::string_view();
}

void ContentAnimator::Play(std::string_view name) {
    const std::string_view clip = ClipOf(name);
    if (clip.empty()) return;
    _completion.Stop();
    _currentClip = name;
    anim->Play(clip);
}

Routine ContentAnimator::PlayAndWait(std::string_view name) {
    Play(name);
    return WaitWhilePlaying(std::string(name));
}

Routine ContentAnimator::WaitWhilePlaying(std::string name) {
    while (IsPlaying(name)) co_yield NextFrame;
}

void ContentAnimator::Stop(std::string_view name) {
    if (IsPlaying(name)) anim->Stop();
    _currentClip.clear();
}

void ContentAnimator::Complete(std::string_view name) {
    if (IsPlaying(name) && _completion.IsDone()) _completion = StartRoutine(FinishRound(std::string(name)));
}

// It waits for a moment in time and not for a frame near the round's start, which a long frame would jump over.
Routine ContentAnimator::FinishRound(std::string name) {
    const float length = std::max(anim->Length(ClipOf(name)), RoundStart);
    const float end = std::ceil((anim->ClipTime() - RoundStart) / length) * length;
    do co_yield NextFrame;
    while (IsPlaying(name) && anim->ClipTime() < end);
    if (IsPlaying(name)) Stop(name);
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
    if (const std::string_view clip = ClipOf(name); !clip.empty()) StartRoutine(PlayWhenIdle(std::string(clip)));
}

Routine ContentAnimator::PlayWhenIdle(std::string clip) {
    while (IsPlaying()) co_yield NextFrame;
    anim->Play(clip);
}

Routine ContentAnimator::RunWhilePaused() {
    for (;;) {
        anim->SetIgnoreTimeScale(Time::Scale() == 0 && !_currentClip.empty());
        co_yield NextFrame;
    }
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
    return IsPlaying() && anim->IsPlaying(ClipOf(name));
}

bool ContentAnimator::IsPlaying() const {
    return anim && anim->IsPlaying();
}

}  // namespace pawlora
