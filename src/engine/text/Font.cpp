/*
 * Finds the face for a character by trying a font's files in order, opening each only when the
 * search reaches it. Describe sizes _faces to match _files, so it has to run before any lookup.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/platform/FontFace.h"
#include "engine/scene/Fields.h"
#include "engine/text/FontLibrary.h"

namespace engine {

// Defaulted here, where FontFace is a complete type: destroying a slot's unique_ptr needs that.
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
    const FontFace* first = nullptr;
    for (size_t index = 0; index < _files.size(); ++index) {
        const FontFace* face = Face(index);
        if (face && face->Has(character)) return *face;
        // The first face that opens, which need not be that of the first file.
        if (!first) first = face;
    }
    if (!first) {
        throw ResourceError("Fonts/Fonts.xml",
                            fmt::format("no file of the font \"{}\" can be opened", _names.empty() ? "" : _names[0]));
    }
    return *first;
}

// Const, yet it fills the mutable slot on first use. Unreadable keeps a bad file from being tried
// and logged again.
const FontFace* Font::Face(size_t index) const {
    Slot& slot = _faces.at(index);
    if (!slot.Face && !slot.Unreadable) {
        try {
            slot.Face = std::make_unique<FontFace>(_files[index]);
        } catch (const std::exception& error) {
            slot.Unreadable = true;
            Log::Error("A font file cannot be opened: {}", error.what());
        }
    }
    return slot.Face.get();
}

}  // namespace engine
