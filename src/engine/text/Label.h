#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Rich text (see ParseRichText) in the node's rectangle, centred on it from top to bottom. It wraps, and shrinks as
/// far as `minFontSize` to fit; a side of length zero sets no limit.
class Label : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text as the player reads it, without tags.
    std::string PlainText() const;
    /// Off for text that the player typed.
    void SetRichText(bool rich);

    void SetFont(const Font& font);

    /// Takes over the style's outline and shadow, and its colours if it has any. An unknown name is logged.
    void SetStyle(std::string_view name);
    const std::string& StyleName() const { return _style.Name; }
    Color OutlineColor() const { return _style.OutlineColor; }
    void SetOutlineColor(Color color) { _style.OutlineColor = color; }
    /// In canvas units at the full font size.
    float Outline() const { return _style.Outline * _fontSize; }
    void SetOutline(float width) { _style.Outline = width / _fontSize; }

    /// At the full font size.
    Vec2 PreferredSize(float width = 0) const override;
    /// The size after shrinking.
    float FittedFontSize() const;
    /// The middle of the gap before a character, in the node's space; past the last one, of the gap after it.
    Vec2 CaretPosition(size_t character) const;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;
    /// The glyphs of its text at its fitted size, as unscaled as it is at rest.
    bool MakeReady(float pixelsPerUnit) const override;

private:
    enum class Pass { Shadow, Outline, Face };

    void Adopt(const TextStyle& style);
    const TextLayout& Measured() const;
    /// Shrinks and wraps the text anew if it, or the rectangle, has changed.
    void Fit() const;
    void WrapTo(float width, float fontSize, bool splitWords) const;
    float HeightInEms() const;
    Vec2 LineOrigin(size_t index) const;
    /// `magnified`: how much larger than its font size the text is on the canvas.
    void DrawPass(DrawList& list, Pass pass, float magnified) const;
    void DrawGlyph(DrawList& list, const TextLayout::Glyph& glyph, Vec2 pen, Pass pass, float magnified) const;
    /// What the pass draws the glyph with: its face is the glyph's, null when the pass draws nothing of it.
    const TextStyle* StyleFor(const TextLayout::Glyph& glyph, Pass pass) const;
    float SpreadOf(const TextStyle& style, Pass pass) const;
    const Font& GetFont() const { return _font ? *_font : Font::Default(); }

    std::string _text;
    const Font* _font = nullptr;
    TextStyle _style;
    float _fontSize = 48;
    std::optional<float> _minFontSize;
    TextAlign _align = TextAlign::Center;
    bool _wrap = true;
    bool _richText = true;

    // Worked out when first needed, so a label that nobody looks at costs nothing.
    mutable TextLayout _layout;
    mutable bool _isMeasured = false;
    mutable std::optional<Vec2> _fittedTo;
    mutable float _fittedSize = 0;
};

}  // namespace engine
