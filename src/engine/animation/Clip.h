#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {

class Fields;

/// A mark on a clip's timeline, announced when playback passes it.
struct ClipEvent {
    float Time = 0;
    std::string Name;
    std::string Text;

    void Describe(Fields& fields);
};

/// Keyframes for some properties of some nodes. docs/engine.md has the format.
struct Clip {
    enum class Property { Position, Rotation, Scale, Size, Alpha, Active, Color, Flash, Fill, Sprite };
    using Numbers = std::array<float, 4>;

    struct Key {
        float Time = 0;
        engine::Ease Ease = engine::Ease::InOutSine;
        Numbers Value{};
        Sprite Picture;
    };

    struct Track {
        std::string NodePath;
        Property Animated = Property::Position;
        /// Adds to the resting value, or for a scale multiplies it.
        bool IsRelative = false;
        std::vector<Key> Keys;

        Key Sample(float time) const;
    };

    std::string Name;
    float Length = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;

    void Describe(Fields& fields);
};

/// The clips of a component: its <Clip> children, and those of the files that its `clips` attribute names.
class ClipSet {
public:
    void Describe(Fields& fields);
    /// Adds the clips of resources/Clips/<file>.xml. Throws ResourceError.
    void AddFile(std::string_view file);
    /// Null for an unknown name. The clip lives as long as the set.
    const Clip* Find(std::string_view name) const;

private:
    std::vector<Clip> _own;
    std::vector<const std::vector<Clip>*> _shared;
};

}  // namespace engine
