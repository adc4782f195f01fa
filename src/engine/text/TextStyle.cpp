/*
 * Maps a style's fields to the names they have in data, and finds a style by its name in the run's
 * FontLibrary.
 */
#include "engine/text/TextStyle.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/text/FontLibrary.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
    fields("name", Name);
    fields("color", Face);
    fields("gradient", FaceGradient);
    fields("outline", Outline);
    fields("outlineColor", OutlineColor);
    fields("shadow", Shadow);
}

const TextStyle* TextStyle::Find(std::string_view name) {
    return PerRun<FontLibrary>().FindStyle(name);
}

}  // namespace engine
