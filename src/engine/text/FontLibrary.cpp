/*
 * Reads the fonts and styles once, in the constructor, and then answers lookups from lists that no
 * longer change, so the references and pointers it gives out last as long as the library.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"

namespace engine {

constexpr std::string_view FontsFile = "Fonts/Fonts.xml";

FontLibrary::FontLibrary() {
    ReadData(FontsFile, [this](Fields& fields) {
        fields("font", _fonts);
        fields("style", _styles);
    });
    // DefaultFont takes the front of the list, which must therefore not be empty.
    if (_fonts.empty()) throw ResourceError(FontsFile, "it lists no font");
}

const Font& FontLibrary::FontNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_fonts, [name](const Font& font) { return font.IsNamed(name); });
    if (found == _fonts.end()) throw ResourceError(FontsFile, fmt::format("there is no font \"{}\"", name));
    return *found;
}

// The first match wins; an unknown name gives null here, where FontNamed throws.
const TextStyle* FontLibrary::FindStyle(std::string_view name) const {
    const auto found = std::ranges::find(_styles, name, &TextStyle::Name);
    return found == _styles.end() ? nullptr : &*found;
}

}  // namespace engine
