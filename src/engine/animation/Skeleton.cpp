/*
 * Plays named animations on a rig, which is created as a child node from the skeleton's data. Play
 * and the queue both lead to Begin, which turns the current animation into the one mixing out;
 * Animate then advances both, shows the pose, raises events and hands over to the next in the
 * queue. Skin and animations use separate poses: the skin is written first, so the animations take
 * the skinned values as their resting ones.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Element.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Rig> registerRig{"Rig"};
static const RegisterComponent<Skeleton> registerSkeleton{"Skeleton"};

void Rig::Describe(Fields& fields) {
    Animations.Describe(fields);
    fields("Skin", Skins);
}

void ParseField(std::string_view text, SkeletonData& data) {
    const SkeletonData named{std::string(text)};
    TemplateRef checked;
    // Parsed for the check alone, and the result is dropped. `data` is assigned afterwards, so a
    // throw here leaves it unchanged.
    if (named) ParseField(named.Bones().Name(), checked);
    data = named;
}

void Skeleton::Describe(Fields& fields) {
    fields("data", _data);
    fields("skin", _skin);
    fields("animation", _firstAnimation);
    fields("loop", _firstLoops);
    fields("mix", _defaultMix);
    fields("speed", _speed);
}

void Skeleton::TemplatesBroughtIn(const Element& written, std::vector<std::string>& templates) {
    if (const SkeletonData data{std::string(written.Get("data"))}) templates.push_back(data.Bones().Name());
}

void Skeleton::OnCreate() {
    if (!_data) return;
    // SetData clears `_skin`, so the name read from the template has to be saved first.
    const std::string skin = _skin;
    SetData(_data);
    if (!skin.empty()) SetSkin(skin);
    if (!_firstAnimation.empty()) Play(_firstAnimation, _firstLoops);
}

void Skeleton::Animate() {
    if (!_current.Playing) return;
    const float seconds = Time::Delta() * _speed;
    std::vector<const ClipEvent*> passed;
    std::vector<Entry> completed;
    if (_mixingOut.Playing) {
        // Only the animation that is taking over has a say in what happens.
        std::vector<const ClipEvent*> unheard;
        // Its events go unheard, but reaching its end is still reported as a completion.
        if (_mixingOut.Advance(seconds, unheard))
            completed.push_back({_mixingOut.Playing->Name, _mixingOut.Loops, true});
    }
    if (_current.Advance(seconds, passed))
        completed.push_back({_current.Playing->Name, _current.Loops, !_queue.empty()});
    // Before the events, so that handlers find the rig in its new pose.
    Show();

    for (const ClipEvent* event : passed) EventReached.Invoke(*event);
    for (const Entry& entry : completed) Completed.Invoke(entry);
    // Looked at after the handlers have run, since they may have played, queued or cleared
    // something.
    if (!_queue.empty() && _current.Time >= HandOverTime()) {
        const Playback next = _queue.front();
        _queue.pop_front();
        Begin(next);
    }
}

void Skeleton::SetData(const SkeletonData& data) {
    if (_rig) _rig->GetNode().Destroy();
    // Emptied before Clear, whose Rest then has no channels and writes nothing to the old rig.
    _pose = _skinPose = {};
    Clear();
    _skin.clear();
    _data = data;
    _rig = data.Bones().Instantiate<Rig>(GetNode());
    _rig->GetNode().SetAsFirstSibling();
}

void Skeleton::SetSkin(std::string_view name) {
    if (!_rig) return;
    const auto skin = std::ranges::find(_rig->Skins, name, &Clip::Name);
    if (skin == _rig->Skins.end()) return Log::Error("{}: {} has no skin {}", Path(), _data.Name, name);
    _skin = name;
    // The order matters: the animation's changes are undone first, then those of the old skin,
    // which leaves the bare rig for the new one. Otherwise, parts that the new skin does not
    // mention would keep the old look.
    _pose.Rest();
    _skinPose.Rest();
    // A skin is a clip of which just the frame at time 0 is used, at full weight.
    _skinPose.Blend(_rig->GetNode(), *skin, 0, 1);
    _skinPose.Apply();
    // The animations must take their resting values anew.
    _pose = {};
    Show();
}

// Reaches the graphics that the rig has now; a rig made by a later SetData starts without the
// tint.
void Skeleton::SetTint(Color tint) {
    if (!_rig) return;
    for (const Ref<Graphic>& picture : _rig->GetNode().GetAllInChildren<Graphic>()) picture->SetShade(tint);
}

float Skeleton::Duration(std::string_view name) const {
    return HasAnimation(name) ? _rig->Animations.Find(name)->Length : 0;
}

// Answers true for a node outside the rig. Inside it, an animation that is playing, mixing out or
// queued must have an alpha, scale or active track on that very node; tracks on its parents do not
// count.
bool Skeleton::MayBringIn(const Node& part) const {
    if (!_rig || !part.IsWithin(_rig->GetNode())) return true;
    const auto bringsIn = [&](const Playback& playback) {
        if (!playback.Playing) return false;
        return std::ranges::any_of(playback.Playing->Tracks, [&](const Clip::Track& track) {
            using enum Clip::Property;
            if (track.Animated != Alpha && track.Animated != Scale && track.Animated != Active) return false;
            const Ref<Node> bone =
                track.NodePath.empty() ? Ref<Node>(_rig->GetNode()) : _rig->GetNode().Find(track.NodePath);
            return bone && bone.Get() == &part;
        });
    };
    return bringsIn(_current) || bringsIn(_mixingOut) || std::ranges::any_of(_queue, bringsIn);
}

std::string_view Skeleton::CurrentAnimation() const {
    return _current.Playing ? std::string_view(_current.Playing->Name) : std::string_view();
}

// A looping animation counts as complete after its first round, because its time runs on past the
// length.
bool Skeleton::IsComplete() const {
    return _queue.empty() && (!_current.Playing || _current.Time >= _current.Playing->Length);
}

// Playing the current animation again restarts it and mixes it with itself. An unknown name
// changes nothing, not even the queue.
Skeleton::Wait Skeleton::Play(std::string_view name, bool loop) {
    const Clip* clip = Require(name);
    if (!clip) return {};
    _queue.clear();
    Begin({clip, 0, loop});
    return {this};
}

Skeleton::Wait Skeleton::Queue(std::string_view name, bool loop) {
    if (!_current.Playing) return Play(name, loop);
    const Clip* clip = Require(name);
    if (!clip) return {};
    // A loop hands over at the end of the round it is in: at 5 s with a length of 2 s, that is 5 -
    // 1 + 2 = 6. Further entries do not move this time.
    if (_queue.empty() && _current.Loops) _roundEnd = _current.Time - _current.TimeInClip() + _current.Playing->Length;
    _queue.push_back({clip, 0, loop});
    return {this};
}

void Skeleton::Clear() {
    _queue.clear();
    _current = _mixingOut = {};
    _pose.Rest();
}

void Skeleton::SetMix(std::string from, std::string to, float seconds) {
    // Put in front because MixBetween takes the first match, so a later setting for the same pair
    // wins.
    _mixes.insert(_mixes.begin(), {std::move(from), std::move(to), seconds});
}

const Clip* Skeleton::Require(std::string_view name) const {
    const Clip* clip = _rig ? _rig->Animations.Find(name) : nullptr;
    if (!clip) Log::Error("{}: {} has no animation {}", Path(), _data.Name, name);
    return clip;
}

float Skeleton::MixBetween(const Clip& from, const Clip& to) const {
    const auto mix = std::ranges::find_if(_mixes, [&](const Mix& m) { return m.From == from.Name && m.To == to.Name; });
    return mix == _mixes.end() ? _defaultMix : mix->Seconds;
}

// Early by the length of the mix, so that the mix ends together with the round: a round ending at
// 2 s with a mix of 0.2 s hands over at 1.8 s. Needs a current animation and a queue that is not
// empty.
float Skeleton::HandOverTime() const {
    return _roundEnd - MixBetween(*_current.Playing, *_queue.front().Playing);
}

void Skeleton::Begin(const Playback& next) {
    // There is room for one outgoing animation. An older one is touched at no weight before it is
    // forgotten, so that the Apply in Show puts the properties that it alone animates to rest.
    if (_mixingOut.Playing) _pose.Blend(_rig->GetNode(), *_mixingOut.Playing, 0, 0);
    _mixingOut = std::exchange(_current, next);
    _mixLength = _mixingOut.Playing ? MixBetween(*_mixingOut.Playing, *next.Playing) : 0;
    _roundEnd = next.Playing->Length;
    Show();
    Started.Invoke({next.Playing->Name, next.Loops, !_queue.empty()});
}

void Skeleton::Show() {
    if (!_current.Playing) return;
    // With a mix of 0.2 s, the new animation has a weight of 0.25 after 0.05 s and the old one
    // 0.75. No mix length means full weight at once, and no division.
    const float weight = _mixLength > 0 ? Clamp01(_current.Time / _mixLength) : 1;
    if (_mixingOut.Playing) _pose.Blend(_rig->GetNode(), *_mixingOut.Playing, _mixingOut.TimeInClip(), 1 - weight);
    _pose.Blend(_rig->GetNode(), *_current.Playing, _current.TimeInClip(), weight);
    _pose.Apply();
    // Dropped after the blend above, which at weight 0 has just put its properties to rest.
    if (weight >= 1) _mixingOut = {};
    Posed.Invoke();
}

}  // namespace engine
