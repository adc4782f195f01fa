/*
 * Reads clips from their written form, finds them by name and samples their tracks. Each animated
 * attribute of a <Track> becomes a track of its own, and the clip gathers these into one flat
 * list. A clip set holds its own clips directly, but only points to those from files, which are
 * loaded once per run and shared between sets.
 */
#include "engine/animation/Clip.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

using Property = Clip::Property;

struct TrackKind {
    std::string_view Attribute;
    Property Animated;
    bool IsRelative = false;
};

// Two attributes may drive the same property, one absolute and one relative: "at" replaces a
// position, "offset" adds to it.
constexpr TrackKind TrackKinds[] = {
    {"at", Property::Position},         {"offset", Property::Position, true}, {"rotation", Property::Rotation},
    {"turn", Property::Rotation, true}, {"scale", Property::Scale},           {"stretch", Property::Scale, true},
    {"size", Property::Size},           {"alpha", Property::Alpha},           {"active", Property::Active},
    {"color", Property::Color},         {"flash", Property::Flash},           {"fill", Property::Fill},
    {"sprite", Property::Sprite},
};

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}

Clip::Key ParseKey(const KeyText& text, Property property) {
    Clip::Key key{text.Time, text.Ease};
    if (property == Property::Sprite) {
        key.Picture = Parsed<Sprite>(text.Value);
    } else if (property == Property::Active) {
        key.Value[0] = Parsed<bool>(text.Value);
        // Whatever ease was written, an on/off value has to jump; a gradual ease would give
        // fractions between two keys.
        key.Ease = Ease::Step;
    } else if (property == Property::Color) {
        const auto color = Parsed<Color>(text.Value);
        key.Value = {color.r, color.g, color.b, color.a};
    } else {
        // Single numbers such as alpha or rotation come through here too; Pose reads just the x of
        // those.
        const auto pair = Parsed<Vec2>(text.Value);
        key.Value = {pair.x, pair.y};
    }
    return key;
}

/// One <Track>, which may animate several properties of its node.
struct NodeTracks {
    std::vector<Clip::Track> Tracks;

    void Describe(Fields& fields) {
        std::string node;
        Ease ease = Ease::InOutSine;
        // The node and the default ease must be read before the loop, which uses them for each
        // attribute.
        fields("node", node);
        fields("ease", ease);
        for (const TrackKind& kind : TrackKinds) {
            std::string text;
            fields(kind.Attribute, text);
            // A "." means the node that the clip plays on, stored as an empty path, which Pose
            // binds to its root.
            Clip::Track track{node == "." ? "" : node, kind.Animated, kind.IsRelative};
            try {
                for (const KeyText& key : SplitKeys(text, ease)) track.Keys.push_back(ParseKey(key, kind.Animated));
            } catch (const std::logic_error& error) {
                fields.Reject(kind.Attribute, error.what());
            }
            // A track without keys must not get through: Sample and Clip::Describe both read a key
            // without checking that there is one.
            if (!track.Keys.empty()) Tracks.push_back(std::move(track));
        }
    }
};

struct ClipFile {
    std::vector<Clip> Clips;

    void Describe(Fields& fields) { fields("Clip", Clips); }
};

struct ClipFiles {
    // ClipSet keeps pointers into these entries. A std::map leaves its elements in place when
    // others are added, so the pointers stay valid.
    std::map<std::string, ClipFile, std::less<>> ByName;
};

const Clip* FindIn(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::Name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace

void ClipEvent::Describe(Fields& fields) {
    fields("time", Time);
    fields("name", Name);
    fields("text", Text);
}

// Expects keys in order of time. Before the first key its value holds, and after the last key that
// one does. In between, the ease of the later key shapes the way: from 0 at 0 s to 10 at 2 s, a
// time of 1 s gives InverseLerp 0.5, and an ease that answers 0.5 there yields 5. The picture
// stays that of the earlier key until the next is reached.
Clip::Key Clip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return *next;
    Key key = next[-1];
    if (next == Keys.end()) return key;
    const float share = Evaluate(next->Ease, InverseLerp(key.Time, next->Time, time));
    for (size_t i = 0; i < key.Value.size(); ++i) key.Value[i] = Lerp(key.Value[i], next->Value[i], share);
    return key;
}

void Clip::Describe(Fields& fields) {
    std::vector<NodeTracks> nodes;
    fields("name", Name);
    fields("loop", Loops);
    fields("Track", nodes);
    fields("Event", Events);
    for (NodeTracks& node : nodes) std::ranges::move(node.Tracks, std::back_inserter(Tracks));
    for (const Track& track : Tracks) Length = std::max(Length, track.Keys.back().Time);
    for (const ClipEvent& event : Events) Length = std::max(Length, event.Time);
    // Read last, so that the length worked out from keys and events is the default. A longer
    // written one holds the last frame.
    fields("length", Length);
}

void ClipSet::Describe(Fields& fields) {
    std::vector<std::string> files;
    fields("Clip", _own);
    fields("clips", files);
    for (const std::string& file : files) AddFile(file);
}

void ClipSet::AddFile(std::string_view file) {
    auto& files = PerRun<ClipFiles>().ByName;
    auto loaded = files.find(file);
    if (loaded == files.end())
        loaded = files.emplace(file, LoadData<ClipFile>("Clips/" + std::string(file) + ".xml")).first;
    _shared.push_back(&loaded->second.Clips);
}

// The set's own clips hide those of the same name from files, and files count in the order they
// were added.
const Clip* ClipSet::Find(std::string_view name) const {
    const Clip* clip = FindIn(_own, name);
    for (size_t i = 0; !clip && i < _shared.size(); ++i) clip = FindIn(*_shared[i], name);
    return clip;
}

}  // namespace engine
