#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/RichText.h"

namespace engine {

class Font;
class FontFace;

/// A text measured in a font and broken into lines. All lengths are in ems.
class TextLayout {
public:
    struct Glyph : RichCharacter {
        const FontFace* Face = nullptr;
        float Advance = 0;
    };

    struct Line {
        size_t Begin = 0, End = 0;  ///< Of the glyphs, without the spaces at which the line was broken.
        float Width = 0;
    };

    /// The height of a capital letter, near enough for every face. Lines are centred on it.
    static constexpr float CapHeight = 0.7f;
    static constexpr float LineHeight = 1.2f;

    TextLayout() = default;
    TextLayout(const RichText& text, const Font& font);

    /// Breaks at line feeds and, where a line would be wider, after spaces and hyphens. A word that is wider by itself
    /// is split only if `splitWords` is set.
    void Wrap(float width, bool splitWords);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }
    float Width() const;
    float WidthOf(size_t begin, size_t end) const;

private:
    size_t FindLineEnd(size_t begin, float width, bool splitWords) const;

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
};

}  // namespace engine
