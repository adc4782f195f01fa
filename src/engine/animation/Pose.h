#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Event.h"
#include "engine/render/Graphic.h"

namespace engine {

/// How far a clip has played. The time goes on past the end of a loop.
struct Playback {
    const Clip* Playing = nullptr;
    float Time = 0;
    bool Loops = false;
    bool HasBegun = false;

    float TimeInClip() const;
    bool IsOver() const { return !Playing || (!Loops && Time >= Playing->Length); }
    /// Adds the events that it passes to the list, and answers whether it passed the end of the clip.
    bool Advance(float seconds, std::vector<const ClipEvent*>& passed);
};

/// Blends clips onto the nodes below a root. A property rests at the value that it had when a clip first touched it.
class Pose {
public:
    /// Several clips may be blended before one `Apply`; what their weights leave over goes to the resting pose.
    void Blend(Node& root, const Clip& clip, float time, float weight);
    /// Writes the properties that were blended since the last call, and no others.
    void Apply();
    /// Writes the resting value of every property that a clip has touched.
    void Rest();

private:
    struct Channel {
        Ref<Node> Target;
        Ref<Graphic> Drawn;
        Clip::Property Animated;
        Clip::Key Resting;
        Clip::Key Blended;
        bool IsTouched = false;

        Clip::Key Read() const;
        void Write(const Clip::Key& key) const;
    };

    struct BoundClip {
        const Clip* Source;
        /// For each track; -1 where its node is missing.
        std::vector<int> Channels;
    };

    const BoundClip& Bind(Node& root, const Clip& clip);
    int ChannelFor(Node& node, Clip::Property property);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _bound;
};

}  // namespace engine
