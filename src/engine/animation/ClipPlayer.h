#pragma once

#include "engine/animation/Pose.h"

namespace engine {

/// Plays one clip at a time on its node and those below. A clip that ends leaves its last frame standing; one that is
/// stopped or replaced first puts what it animates back to rest. An unknown name is logged and ignored.
class ClipPlayer : public Component {
public:
    /// For `co_yield`: lasts while that clip is playing.
    struct Wait {
        Ref<ClipPlayer> Player;
        const Clip* Awaited = nullptr;

        bool IsDone() const { return !Player || !Player->IsPlaying() || Player->_current.Playing != Awaited; }
    };

    /// `play` names the default clip, which starts whenever the player is enabled, unless `autoPlay` is false.
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    const std::string& DefaultClip() const { return _defaultClip; }
    bool Has(std::string_view name) const { return _clips.Find(name); }
    /// 0 for an unknown name.
    float Length(std::string_view name) const;

    /// Shows the first frame at once. A clip that is playing already goes on.
    Wait Play(std::string_view name) { return CrossFade(name, 0); }
    Wait CrossFade(std::string_view name, float seconds);
    /// From the beginning, even if it is playing.
    Wait Replay(std::string_view name);
    void Stop();
    /// Shows one frame of a clip, playing or not, and announces no events.
    void Sample(std::string_view name, float time);

    bool IsPlaying() const { return _current.Playing; }
    bool IsPlaying(std::string_view name) const { return _current.Playing && _current.Playing->Name == name; }
    /// Of the playing clip; it goes on past the end of a loop.
    float ClipTime() const { return _current.Time; }
    void SetClipTime(float seconds) { _current.Time = seconds; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    Event<const ClipEvent&> EventReached;

private:
    const Clip* Require(std::string_view name) const;
    void Show();
    void Release(Playback& playback);

    ClipSet _clips;
    std::string _defaultClip;
    bool _autoPlay = true;
    bool _ignoreTimeScale = false;
    float _speed = 1;

    Pose _pose;
    Playback _current;
    Playback _fading;
    float _fadeLength = 0;
};

}  // namespace engine
