/*
 * Measures the characters once, then breaks the glyphs into lines as often as a new width is asked
 * for. Glyphs match the characters one to one, so an index into the text also fits them. Lines
 * exist only after Wrap, which rebuilds them all; until then Width() is 0.
 */
#include "engine/text/TextLayout.h"

#include "engine/platform/FontFace.h"
#include "engine/text/Font.h"

namespace engine {

TextLayout::TextLayout(const RichText& text, const Font& font) {
    for (const RichCharacter& character : text) {
        Glyph glyph{character};
        // Control characters such as the line feed keep a null face and no advance, which also
        // stops kerning across them.
        if (character.Code >= U' ') {
            glyph.Face = &font.FaceFor(character.Code);
            glyph.Advance = (glyph.Face->Advance(character.Code) + font.Weight()) * character.Scale;
            if (!_glyphs.empty() && _glyphs.back().Face == glyph.Face) {
                _glyphs.back().Advance += glyph.Face->Kerning(_glyphs.back().Code, character.Code) * character.Scale;
            }
        }
        _glyphs.push_back(glyph);
    }
}

void TextLayout::Wrap(float width, bool splitWords) {
    _lines.clear();
    for (size_t begin = 0; begin < _glyphs.size();) {
        const size_t next = FindLineEnd(begin, width, splitWords);
        size_t end = next;
        while (end > begin && _glyphs[end - 1].Code <= U' ') --end;
        _lines.push_back({begin, end, WidthOf(begin, end)});
        begin = next;
    }
}

// The result is always past `begin`, or Wrap would not end. With advances of 1 and a width of 5,
// "ab cd ef" breaks at 6: the space at 5 may overhang, since Wrap trims it, but the 'e' does not
// fit.
size_t TextLayout::FindLineEnd(size_t begin, float width, bool splitWords) const {
    size_t lastBreak = begin;
    // Blanks before the first word are no place to break: the line would be empty.
    bool hasWord = false;
    float used = 0;
    for (size_t i = begin; i < _glyphs.size(); ++i) {
        const char32_t code = _glyphs[i].Code;
        if (code == U'\n') return i + 1;
        used += _glyphs[i].Advance;
        if (code != U' ' && used > width) {
            if (lastBreak > begin) return lastBreak;
            if (splitWords && i > begin) return i;
        }
        // A hyphen right after a break is no new one, so the minus in "a -5" stays with its
        // number.
        if (hasWord && (code == U' ' || (code == U'-' && i > lastBreak))) lastBreak = i + 1;
        hasWord |= code > U' ';
    }
    return _glyphs.size();
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : _lines) widest = std::max(widest, line.Width);
    return widest;
}

float TextLayout::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < std::min(end, _glyphs.size()); ++i) width += _glyphs[i].Advance;
    return width;
}

}  // namespace engine
