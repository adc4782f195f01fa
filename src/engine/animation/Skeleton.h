#pragma once

#include <deque>

#include "engine/animation/Pose.h"
#include "engine/scene/Template.h"

namespace engine {

/// On the root of a skeleton's template: its animations and its skins.
class Rig : public Component {
public:
    void Describe(Fields& fields) override;

    ClipSet Animations;
    std::vector<Clip> Skins;
};

/// The name of resources/Skeletons/<name>.xml.
struct SkeletonData {
    std::string Name;

    explicit operator bool() const { return !Name.empty(); }
    TemplateRef Bones() const { return TemplateRef("/Skeletons/" + Name); }
};

void ParseField(std::string_view text, SkeletonData& data);

/// A figure of bones below its node, with a queue of animations that mix into one another. An animation that has ended
/// holds its last frame until the next begins. An unknown name is logged and ignored.
class Skeleton : public Component {
public:
    struct Entry {
        std::string Animation;
        bool Loops = false;
        bool HasNext = false;
    };

    /// For `co_yield`: lasts until nothing is queued and the last animation has completed once.
    struct Wait {
        Ref<Skeleton> Figure;

        bool IsDone() const { return !Figure || Figure->IsComplete(); }
    };

    /// `data`, `skin`, `mix`, `speed`, and the `animation` to begin with, which loops unless `loop` is false.
    void Describe(Fields& fields) override;
    /// Its data names the template of its bones.
    static void TemplatesBroughtIn(const Element& written, std::vector<std::string>& templates);
    void OnCreate() override;
    void Animate() override;
    /// Its bones show as its animations pose them: one hidden at rest comes in only with an animation that plays, or
    /// is queued, and moves how it shows.
    bool MayBringIn(const Node& part) const override;

    /// Replaces the figure, in its resting pose with nothing playing.
    void SetData(const SkeletonData& data);
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return _skin; }
    /// Multiplies the colours of all its pictures.
    void SetTint(Color tint);
    Ref<Node> FindBone(std::string_view name) const { return _rig ? _rig->GetNode().Find(name) : nullptr; }

    bool HasAnimation(std::string_view name) const { return _rig && _rig->Animations.Find(name); }
    /// 0 for an unknown name.
    float Duration(std::string_view name) const;
    /// Empty when nothing plays.
    std::string_view CurrentAnimation() const;
    bool IsComplete() const;

    /// At once, in place of all that plays or is queued.
    Wait Play(std::string_view name, bool loop = false);
    /// After the last one in the queue, or after the present round of a loop, less the time that the two mix.
    Wait Queue(std::string_view name, bool loop = false);
    /// Stops all and goes to the resting pose, with nothing to mix from.
    void Clear();

    void SetDefaultMix(float seconds) { _defaultMix = seconds; }
    void SetMix(std::string from, std::string to, float seconds);

    Event<const Entry&> Started;
    /// At the end of an animation, even one that is mixing out, and of each round of a loop.
    Event<const Entry&> Completed;
    Event<const ClipEvent&> EventReached;
    /// After the bones have moved.
    Event<> Posed;

private:
    struct Mix {
        std::string From;
        std::string To;
        float Seconds;
    };

    const Clip* Require(std::string_view name) const;
    float MixBetween(const Clip& from, const Clip& to) const;
    float HandOverTime() const;
    void Begin(const Playback& next);
    void Show();

    SkeletonData _data;
    std::string _skin;
    std::string _firstAnimation;
    bool _firstLoops = true;
    float _defaultMix = 0.1f;
    float _speed = 1;
    std::vector<Mix> _mixes;

    Ref<Rig> _rig;
    Pose _skinPose;
    Pose _pose;
    Playback _current;
    Playback _mixingOut;
    float _mixLength = 0;
    std::deque<Playback> _queue;
    /// When the round in which something was queued behind the current animation ends.
    float _roundEnd = 0;
};

}  // namespace engine
