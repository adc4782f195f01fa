#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// The fonts and text styles of Fonts/Fonts.xml. There is one for each run.
class FontLibrary {
public:
    FontLibrary();

    const Font& DefaultFont() const { return _fonts.front(); }
    const Font& FontNamed(std::string_view name) const;
    const TextStyle* FindStyle(std::string_view name) const;

private:
    std::vector<Font> _fonts;
    std::vector<TextStyle> _styles;
};

}  // namespace engine
