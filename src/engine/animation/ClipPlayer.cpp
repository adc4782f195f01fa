/*
 * Runs one current clip and, during a cross-fade, the one it replaces. Both go through a shared
 * pose: each frame advances their clocks, blends them by weight and writes the result, and then
 * announces the events passed. Clips are dropped through Release where their properties should
 * return to rest, and by plain reset where the pose should stand.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<ClipPlayer> registerClipPlayer{"ClipPlayer"};

void ClipPlayer::Describe(Fields& fields) {
    _clips.Describe(fields);
    fields("play", _defaultClip);
    fields("autoPlay", _autoPlay);
    fields("speed", _speed);
    fields("ignoreTimeScale", _ignoreTimeScale);
    if (!_defaultClip.empty() && !Has(_defaultClip)) fields.Reject("play", "no such clip");
}

void ClipPlayer::OnEnable() {
    if (_autoPlay && !IsPlaying() && Has(_defaultClip)) Play(_defaultClip);
}

// Whoever waits for a clip must not wait for ever because its node was hidden.
void ClipPlayer::OnDisable() {
    _current = _fading = {};
}

void ClipPlayer::Animate() {
    if (!IsPlaying()) return;
    const float seconds = (_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    std::vector<const ClipEvent*> passed;
    _current.Advance(seconds, passed);
    // The outgoing clip just moves on; its events are not announced.
    _fading.Time += seconds;
    const bool isOver = _current.IsOver();
    // Must come before Show, so that the resting values and the new frame go out in the same
    // Apply.
    if (isOver || _current.Time >= _fadeLength) Release(_fading);
    Show();
    // Cleared after Show, which still needs the clip for its last frame, and before the events, so
    // that a handler may start another clip without losing it here.
    if (isOver) _current = {};

    for (const ClipEvent* event : passed) EventReached.Invoke(*event);
}

float ClipPlayer::Length(std::string_view name) const {
    const Clip* clip = _clips.Find(name);
    return clip ? clip->Length : 0;
}

ClipPlayer::Wait ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Clip* clip = Require(name);
    // For an unknown name the returned wait has no clip and is done at once.
    if (!clip || clip == _current.Playing) return {this, clip};
    // Just one clip can fade out at a time, so an earlier one still fading is let go.
    Release(_fading);
    _fading = std::exchange(_current, {clip, 0, clip->Loops});
    _fadeLength = seconds;
    if (seconds <= 0) Release(_fading);
    Show();
    return {this, clip};
}

ClipPlayer::Wait ClipPlayer::Replay(std::string_view name) {
    // Forgetting the clip gets past the check in CrossFade that lets a playing clip go on. Its
    // pose stands until Play shows the first frame.
    if (IsPlaying(name)) _current = {};
    return Play(name);
}

void ClipPlayer::Stop() {
    Release(_fading);
    Release(_current);
    _pose.Apply();
}

void ClipPlayer::Sample(std::string_view name, float time) {
    const Clip* clip = Require(name);
    if (!clip) return;
    // The temporary playback only wraps the time: 5 s into a looping clip of 2 s shows the frame
    // at 1 s.
    _pose.Blend(GetNode(), *clip, Playback{clip, time, clip->Loops}.TimeInClip(), 1);
    _pose.Apply();
}

const Clip* ClipPlayer::Require(std::string_view name) const {
    const Clip* clip = _clips.Find(name);
    if (!clip) Log::Error("{}: there is no clip {}", Path(), name);
    return clip;
}

void ClipPlayer::Show() {
    // The two weights add up to 1: 0.1 s into a fade of 0.5 s, the new clip has 0.2 and the old
    // one 0.8. Without a fading clip there is no division, so a fade length of 0 does no harm.
    const float weight = _fading.Playing ? Clamp01(_current.Time / _fadeLength) : 1;
    if (_fading.Playing) _pose.Blend(GetNode(), *_fading.Playing, _fading.TimeInClip(), 1 - weight);
    _pose.Blend(GetNode(), *_current.Playing, _current.TimeInClip(), weight);
    _pose.Apply();
}

// At no weight a clip still touches its properties, and the next Apply puts them to rest.
void ClipPlayer::Release(Playback& playback) {
    if (playback.Playing) _pose.Blend(GetNode(), *playback.Playing, 0, 0);
    playback = {};
}

}  // namespace engine
