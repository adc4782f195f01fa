#include "engine/text/Font.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/platform/FontFace.h"
#include "engine/scene/Fields.h"
#include "engine/text/FontLibrary.h"

namespace engine {

Font::Font() = default;
Font::Font(Font&&) noexcept = default;
Font::~Font() = default;

const Font& Font::Named(std::string_view name) {
    return PerRun<FontLibrary>().FontNamed(name);
}

const Font& Font::Default() {
    return PerRun<FontLibrary>().DefaultFont();
}

void Font::Describe(Fields& fields) {
    fields("names", _names);
    fields("file", _files);
    fields("weight", _weight);
    _faces.resize(_files.size());
}

bool Font::Has(char32_t character) const {
    return FaceFor(character).Has(character);
}

const FontFace& Font::FaceFor(char32_t character) const {
    for (size_t index = 0; index < _files.size(); ++index) {
        if (Face(index).Has(character)) return Face(index);
    }
    return Face(0);
}

const FontFace& Font::Face(size_t index) const {
    std::unique_ptr<FontFace>& face = _faces.at(index);
    if (!face) face = std::make_unique<FontFace>(_files[index]);
    return *face;
}

}  // namespace engine
