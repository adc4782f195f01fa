#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace pawlora {

/// How a chapter looks.
struct ChapterDefinition {
    /// The key of its title, which takes the chapter's number.
    std::string Name;
    // The sprites of its island, and of what lies behind its boards.
    std::string Active;
    std::string Locked;
    std::string Background;

    void Describe(engine::Fields& fields) {
        fields("name", Name);
        fields("active", Active);
        fields("locked", Locked);
        fields("background", Background);
    }
};

struct MapData {
    /// The first entry is chapter 1, the tutorial.
    std::vector<ChapterDefinition> Chapters;

    void Describe(engine::Fields& fields) { fields("chapter", Chapters); }
};

}  // namespace pawlora
