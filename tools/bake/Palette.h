#pragma once

#include "Files.h"

namespace bake {

/// The named colour ramps that all art is painted with; docs/art.md lists the classes that a ramp gives.
class Palette {
public:
    explicit Palette(const Path& file);

    /// `markup` with its $colours filled in, after the gradients and classes of the ramps that it mentions.
    std::string Paint(std::string markup) const;
    bool HasGradient(const std::string& id) const;

private:
    struct Ramp {
        std::string name, light, base, dark, line;
    };
    static std::string Definitions(const Ramp& ramp);

    std::vector<Ramp> _ramps;
};

}  // namespace bake
