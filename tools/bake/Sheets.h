#pragma once

#include <array>

#include "Files.h"

namespace bake {

struct Sprite {
    std::string name;
    std::string folder;
    /// The content of an SVG document that holds just what this sprite uses.
    std::string svg;
    float left = 0, top = 0, width = 0, height = 0;
    /// Nine-slice borders: left, top, right, bottom.
    std::array<float, 4> borders{};
    float pixelsPerUnit = 0;
    /// An opaque picture that gets an atlas page of its own.
    bool backdrop = false;
};

/// Reads every SVG sheet below `art`, as docs/art.md describes them. Throws on the first fault, naming its file.
std::vector<Sprite> LoadSprites(const Path& art);

}  // namespace bake
