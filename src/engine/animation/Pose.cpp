/*
 * Keeps the clock of a playing clip and mixes clips into values for nodes. Each animated property
 * of a node has one channel, which remembers the resting value and is shared by the clips that
 * animate it. Blend adds weighted changes to the channels, and Apply writes the touched ones and
 * so ends the round. Which channel belongs to which track is worked out once per clip and kept.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

using Property = Clip::Property;

Clip::Key KeyOf(Clip::Numbers numbers) {
    return {.Value = numbers};
}

Clip::Key KeyOf(Vec2 pair) {
    return {.Value = {pair.x, pair.y}};
}

Clip::Key KeyOf(float number) {
    return {.Value = {number}};
}

}  // namespace

// A loop wraps round: 5 s in a clip of 2 s is 5 - 2 * 2 = 1. Otherwise the time stops at the end.
// A clip without length takes this branch as well, which avoids dividing by zero. `Playing` must
// be set.
float Playback::TimeInClip() const {
    if (!Loops || Playing->Length <= 0) return std::min(Time, Playing->Length);
    return Time - std::floor(Time / Playing->Length) * Playing->Length;
}

bool Playback::Advance(float seconds, std::vector<const ClipEvent*>& passed) {
    const float length = Playing->Length;
    const bool isFirstStep = !std::exchange(HasBegun, true);
    // The end of a clip that does not loop is reported once; later steps just let the time run on.
    // The first step is let through, so that a clip of zero length still announces its events and
    // its end.
    if (IsOver() && !isFirstStep) {
        Time += seconds;
        return false;
    }
    const float from = TimeInClip();
    const float to = from + seconds;
    Time += seconds;
    for (const ClipEvent& event : Playing->Events) {
        // An event exactly at `from` was announced by the step that ended there, except on the
        // first step, which has none before it.
        const bool isAhead = event.Time > from || (isFirstStep && event.Time == from);
        // For a loop, events behind `from` count for the next round: going from 1.8 to 2.1 in a
        // clip of 2 s passes an event at 0.05, as 2.05 <= 2.1. An event is added at most once per
        // step, and in the clip's order rather than by time.
        if (isAhead ? event.Time <= to : Loops && event.Time + length <= to) passed.push_back(&event);
    }
    return Loops ? to >= length : IsOver();
}

void Pose::Blend(Node& root, const Clip& clip, float time, float weight) {
    const BoundClip& bound = Bind(root, clip);
    for (size_t i = 0; i < clip.Tracks.size(); ++i) {
        if (bound.Channels[i] < 0) continue;
        const Clip::Track& track = clip.Tracks[i];
        Channel& channel = _channels[bound.Channels[i]];
        // The first clip of a round starts from the resting value and the others add to it.
        // Resting at 10, values of 20 at weight 0.25 and 40 at 0.75 give 10 + 2.5 + 22.5 = 35.
        if (!std::exchange(channel.IsTouched, true)) channel.Blended = channel.Resting;

        const Clip::Key key = track.Sample(time);
        // Pictures cannot be mixed, so a clip with at least half the weight sets its own.
        if (weight >= 0.5f) channel.Blended.Picture = key.Picture;
        for (size_t n = 0; n < key.Value.size(); ++n) {
            const float resting = channel.Resting.Value[n];
            float change = key.Value[n] - resting;
            // A relative scale multiplies: resting at 2, a key of 1.5 changes it by 2 * 0.5 = 1,
            // to 3.
            if (track.IsRelative)
                change = track.Animated == Property::Scale ? resting * (key.Value[n] - 1) : key.Value[n];
            channel.Blended.Value[n] += change * weight;
        }
    }
}

void Pose::Apply() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (std::exchange(_channels[i].IsTouched, false)) _channels[i].Write(_channels[i].Blended);
    }
}

// Anything blended but not yet applied is discarded.
void Pose::Rest() {
    for (Channel& channel : _channels) {
        channel.Blended = channel.Resting;
        channel.IsTouched = true;
    }
    Apply();
}

// Bindings are found by the clip's address alone, so a clip must stay where it is and a pose must
// keep to one root. Nodes are looked up just this once: one that is missing now stays unbound, and
// is logged a single time. The reference holds until another clip is bound, as the vector may then
// move.
const Pose::BoundClip& Pose::Bind(Node& root, const Clip& clip) {
    const auto found = std::ranges::find(_bound, &clip, &BoundClip::Source);
    if (found != _bound.end()) return *found;

    BoundClip& bound = _bound.emplace_back(BoundClip{&clip});
    for (const Clip::Track& track : clip.Tracks) {
        const Ref<Node> node = track.NodePath.empty() ? Ref<Node>(root) : root.Find(track.NodePath);
        if (!node)
            Log::Error("{}: the clip {} animates {}, which is not there", root.Path(), clip.Name, track.NodePath);
        bound.Channels.push_back(node ? ChannelFor(*node, track.Animated) : -1);
    }
    return bound;
}

int Pose::ChannelFor(Node& node, Property property) {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].Target == &node && _channels[i].Animated == property) return static_cast<int>(i);
    }
    Channel& channel = _channels.emplace_back(Channel{node, node.Get<Graphic>(), property});
    // Read before anything is written through this channel, or an animated value would be taken
    // for the resting one.
    channel.Resting = channel.Read();
    return static_cast<int>(_channels.size()) - 1;
}

// A node without the graphic or image that a property needs gets a neutral value here, and Write
// then skips it.
Clip::Key Pose::Channel::Read() const {
    const Ref<Image> image = Drawn.As<Image>();
    const Color color = Drawn ? Drawn->GetColor() : Color::White();
    switch (Animated) {
        case Property::Position: return KeyOf(Target->AnchoredPosition());
        case Property::Rotation: return KeyOf(Target->Rotation());
        case Property::Scale: return KeyOf(Target->Scale());
        case Property::Size: return KeyOf(Target->SizeDelta());
        case Property::Alpha: return KeyOf(Target->Alpha());
        case Property::Active: return KeyOf(Target->IsActiveSelf() ? 1.0f : 0.0f);
        case Property::Color: return KeyOf(Clip::Numbers{color.r, color.g, color.b, color.a});
        case Property::Flash: return KeyOf(Drawn ? Drawn->Flash() : 0);
        case Property::Fill: return KeyOf(image ? image->Fill() : 0);
        case Property::Sprite: return {.Picture = image ? image->GetSprite() : Sprite()};
    }
    return {};
}

void Pose::Channel::Write(const Clip::Key& key) const {
    // The node may have been destroyed since it was bound.
    if (!Target) return;
    const auto [x, y, z, w] = key.Value;
    const Ref<Image> image = Animated == Property::Fill || Animated == Property::Sprite ? Drawn.As<Image>() : nullptr;
    switch (Animated) {
        case Property::Position: return Target->SetAnchoredPosition({x, y});
        case Property::Rotation: return Target->SetRotation(x);
        case Property::Scale: return Target->SetScale({x, y});
        case Property::Size: return Target->SetSizeDelta({x, y});
        case Property::Alpha: return Target->SetAlpha(Clamp01(x));
        // Blending makes fractions of on and off: resting at 1, a key of 0 at weight 0.4 gives
        // 0.6, which is still active.
        case Property::Active: return Target->SetActive(x >= 0.5f);
        case Property::Color: return Drawn ? Drawn->SetColor({x, y, z, w}) : void();
        case Property::Flash: return Drawn ? Drawn->SetFlash(x) : void();
        case Property::Fill: return image ? image->SetFill(x) : void();
        case Property::Sprite: return image ? image->SetSprite(key.Picture) : void();
    }
}

}  // namespace engine
