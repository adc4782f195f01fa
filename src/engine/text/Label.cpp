/*
 * Lays out a text, fits it to its node and draws it as textured quads in up to three passes.
 * Measured parses the text into _layout, and Fit chooses a font size and wraps the lines; Bounds,
 * CaretPosition, Draw and MakeReady all go through Fit, so callers need no order. SetText,
 * SetRichText and SetFont clear _isMeasured, which makes the next Measured forget the fit too. The
 * layout counts in ems, and _fittedSize turns them into the node's units.
 */
#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Unicode.h"

namespace engine {

static const RegisterComponent<Label> registerLabel{"Label"};

namespace {

// Without a minFontSize, a label of size 50 may shrink to 20.
constexpr float DefaultLeastShare = 0.4f;
constexpr float ShrinkStep = 0.96f;
/// A rectangle that was sized from PreferredSize must fit in spite of rounding.
constexpr float Tolerance = 0.05f;
/// The air above the first line and below the last, in ems, which a tight rectangle may cut into.
constexpr float SpareLeading = 0.25f;

}  // namespace

// The style is adopted first, so that fields given beside it override what it sets.
void Label::Describe(Fields& fields) {
    std::string styleName;
    fields("style", styleName);
    if (!styleName.empty()) {
        const TextStyle* style = TextStyle::Find(styleName);
        style ? Adopt(*style) : fields.Reject("style", "no such text style");
    }

    Graphic::Describe(fields);
    fields("text", _text);
    fields("richText", _richText);
    fields("fontSize", _fontSize);
    fields("minFontSize", _minFontSize);
    fields("align", _align);
    fields("wrap", _wrap);
    // At least 1, since the shadow is divided by it below and Fit clamps between 1 and this size.
    _fontSize = std::max(_fontSize, 1.0f);

    float outline = Outline();
    // Kept in ems but described in units, so the conversion waits until the font size is final:
    // 0.1 ems at size 30 is shown as 3, and 3 is stored as 0.1.
    Vec2 shadow = _style.Shadow * _fontSize;
    fields("outline", outline);
    fields("outlineColor", _style.OutlineColor);
    fields("shadow", shadow);
    SetOutline(outline);
    _style.Shadow = shadow / _fontSize;
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _isMeasured = false;
}

// Built from the parsed glyphs rather than from _text, so it holds the characters that were laid
// out.
std::string Label::PlainText() const {
    std::u32string characters;
    for (const TextLayout::Glyph& glyph : Measured().Glyphs()) characters.push_back(glyph.Code);
    return EncodeUtf8(characters);
}

void Label::SetRichText(bool rich) {
    _richText = rich;
    _isMeasured = false;
}

void Label::SetFont(const Font& font) {
    if (std::exchange(_font, &font) != &font) _isMeasured = false;
}

void Label::SetStyle(std::string_view name) {
    const TextStyle* style = TextStyle::Find(name);
    if (style) return Adopt(*style);
    Log::Error("{}: there is no text style \"{}\"", Path(), name);
}

// The label keeps its own alpha. The gradient is touched only if the old or the new style has one,
// so a gradient set by other means survives a change between styles without any. _style is
// replaced last because the first line still needs the old one.
void Label::Adopt(const TextStyle& style) {
    if (style.FaceGradient || _style.FaceGradient) SetGradient(style.FaceGradient);
    if (style.Face) SetColor(style.Face->WithAlpha(Alpha()));
    _style = style;
}

const TextLayout& Label::Measured() const {
    if (!_isMeasured) {
        _layout = TextLayout(_richText ? ParseRichText(_text) : ParsePlainText(_text), GetFont());
        _isMeasured = true;
        _fittedTo.reset();
    }
    return _layout;
}

// Takes units and wraps in ems: a width of 200 at size 20 allows just over 10 ems. With wrapping
// off or no width there is no limit.
void Label::WrapTo(float width, float fontSize, bool splitWords) const {
    const bool limited = _wrap && width > 0;
    _layout.Wrap(limited ? (width + Tolerance) / fontSize : std::numeric_limits<float>::infinity(), splitWords);
}

// A text without lines still counts as one line high.
float Label::HeightInEms() const {
    const size_t furtherLines = std::max<size_t>(_layout.Lines().size(), 1) - 1;
    return TextLayout::LineHeight * static_cast<float>(1 + furtherLines);
}

// Tries the full size, then 0.96 of it, and so on (50, 48, 46.08), until the text fits. Words stay
// whole meanwhile, so one long word shrinks the text; only at the least size may words be split,
// and that result is taken whether it fits or not. A side of the node that is 0 or less sets no
// limit.
void Label::Fit() const {
    Measured();
    const Vec2 room = GetNode().Size();
    if (_fittedTo == room) return;
    _fittedTo = room;

    // A minFontSize above the font size is lowered to it; the loop then does not run and the text
    // keeps its full size.
    const float leastSize = std::clamp(_minFontSize.value_or(_fontSize * DefaultLeastShare), 1.0f, _fontSize);
    for (_fittedSize = _fontSize; _fittedSize > leastSize; _fittedSize *= ShrinkStep) {
        WrapTo(room.x, _fittedSize, false);
        const Vec2 needed = Vec2(_layout.Width(), HeightInEms() - SpareLeading) * _fittedSize - Tolerance;
        if ((room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y)) return;
    }
    _fittedSize = leastSize;
    WrapTo(room.x, _fittedSize, true);
}

Vec2 Label::PreferredSize(float width) const {
    Measured();
    // The wrap below replaces the lines that Fit made, so the fit is forgotten and the next Bounds
    // or Draw makes it anew.
    _fittedTo.reset();
    WrapTo(width, _fontSize, true);
    return Vec2(_layout.Width(), HeightInEms()) * _fontSize;
}

float Label::FittedFontSize() const {
    Fit();
    return _fittedSize;
}

Rect Label::Bounds() const {
    Fit();
    const Vec2 size = Vec2(_layout.Width(), HeightInEms()) * _fittedSize;
    // The alignment's number halves into a share of the width: 0, 1 and 2 give 0, 0.5 and 1. The
    // same share is used on the node and on the block, so their matching points meet. Vertically
    // the block is centred.
    const Vec2 anchor(static_cast<int>(_align) / 2.0f, 0.5f);
    const Vec2 corner = GetNode().LocalRect().PointAt(anchor) - size * anchor;
    return {corner, corner + size};
}

/// Where the line's baseline starts.
Vec2 Label::LineOrigin(size_t index) const {
    const Rect block = Bounds();
    const float width = index < _layout.Lines().size() ? _layout.Lines()[index].Width * _fittedSize : 0;
    // Half a line down to the middle of the line, then half the height of a capital to the
    // baseline, so that capitals stand centred in their line.
    const float drop = TextLayout::LineHeight * (0.5f + static_cast<float>(index)) + TextLayout::CapHeight / 2;
    return {block.Min.x + (block.Size().x - width) * static_cast<int>(_align) / 2, block.Max.y - drop * _fittedSize};
}

// Picks the last line that begins at or before the character, so a caret at a line break stands at
// the start of the new line. The point is halfway up the capitals.
Vec2 Label::CaretPosition(size_t character) const {
    Fit();
    const std::vector<TextLayout::Line>& lines = _layout.Lines();
    size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].Begin <= character) ++line;
    const float offset = lines.empty() ? 0 : _layout.WidthOf(lines[line].Begin, character);
    return LineOrigin(line) + Vec2(offset, TextLayout::CapHeight / 2) * _fittedSize;
}

void Label::Draw(DrawList& list) const {
    if (_text.empty() || Alpha() <= 0) return;
    const Rect block = Bounds();
    // The block is grown by the font size for this test, since outlines and shadows reach beyond
    // it.
    if (!list.IsVisible(Rect::Around(block.Center(), block.Size() + _fittedSize))) return;
    // Pulses, punches and zooms scale the text: it is drawn as fine as it is shown.
    const Affine& toWorld = list.Transform();
    const float magnified = std::max(glm::length(toWorld.X), glm::length(toWorld.Y));
    // Each pass covers the whole text, so that no glyph's shadow or outline falls on a neighbour's
    // face.
    for (const Pass pass : {Pass::Shadow, Pass::Outline, Pass::Face}) DrawPass(list, pass, magnified);
}

void Label::DrawPass(DrawList& list, Pass pass, float magnified) const {
    for (size_t index = 0; index < _layout.Lines().size(); ++index) {
        const TextLayout::Line& line = _layout.Lines()[index];
        Vec2 pen = LineOrigin(index);
        if (pass == Pass::Face) {
            // The gradient spans the line's width and the height of its capitals, starting anew
            // for each line.
            list.SetGradient(GetGradient(), {pen, pen + Vec2(line.Width, TextLayout::CapHeight) * _fittedSize});
        }
        for (size_t i = line.Begin; i < line.End; ++i) {
            const TextLayout::Glyph& glyph = _layout.Glyphs()[i];
            // Spaces and control characters draw nothing but still move the pen.
            if (glyph.Code > U' ') DrawGlyph(list, glyph, pen, pass, magnified);
            pen.x += glyph.Advance * _fittedSize;
        }
    }
}

// Null means that the pass draws nothing for this glyph. A glyph's own style replaces the label's
// as a whole.
const TextStyle* Label::StyleFor(const TextLayout::Glyph& glyph, Pass pass) const {
    const TextStyle& style = glyph.Style ? *glyph.Style : _style;
    if ((pass == Pass::Shadow && style.Shadow == Vec2(0)) || (pass == Pass::Outline && style.Outline <= 0))
        return nullptr;
    return &style;
}

// The shadow is grown by the outline as well, so that it has the shape of the outlined text.
float Label::SpreadOf(const TextStyle& style, Pass pass) const {
    return GetFont().Weight() + (pass == Pass::Face ? 0 : style.Outline);
}

// Sizes and spreads have to be worked out as DrawGlyph does, or the glyphs made ahead would not be
// the ones it asks for.
bool Label::MakeReady(float pixelsPerUnit) const {
    if (_text.empty()) return true;
    Fit();
    bool isReady = true;
    for (const TextLayout::Line& line : _layout.Lines()) {
        for (size_t i = line.Begin; i < line.End; ++i) {
            const TextLayout::Glyph& glyph = _layout.Glyphs()[i];
            if (glyph.Code <= U' ') continue;
            for (const Pass pass : {Pass::Shadow, Pass::Outline, Pass::Face}) {
                const TextStyle* style = StyleFor(glyph, pass);
                if (!style) continue;
                const float size = _fittedSize * glyph.Scale * pixelsPerUnit;
                // With &= the call is made even after a glyph was not ready, so one pass over the
                // text requests them all.
                isReady &= PerRun<GlyphAtlas>().Ready(*glyph.Face, glyph.Code, size, SpreadOf(*style, pass));
            }
        }
    }
    return isReady;
}

void Label::DrawGlyph(DrawList& list, const TextLayout::Glyph& glyph, Vec2 pen, Pass pass, float magnified) const {
    const TextStyle* found = StyleFor(glyph, pass);
    if (!found) return;
    const TextStyle& style = *found;

    const float size = _fittedSize * glyph.Scale;
    // Made opaque because the label's alpha is multiplied in once below, for every colour alike.
    const Color ownFace = GetColor().WithAlpha(1);
    // A tint on the glyph comes first, then the face colour of its own style, then the label's
    // colour.
    Color color = glyph.Tint.value_or(glyph.Style ? style.Face.value_or(ownFace) : ownFace);
    if (pass == Pass::Outline) color = style.OutlineColor;
    if (pass == Pass::Shadow) {
        color = style.OutlineColor;
        pen += style.Shadow * size;
    }
    color.a *= Alpha();

    const GlyphAtlas::Entry& entry = PerRun<GlyphAtlas>().Get(
        list.GetVideo(), *glyph.Face, glyph.Code, size * list.PixelsPerUnit(), SpreadOf(style, pass), magnified);
    // Area has y up and Uv y down, hence the 1 - y.
    const auto corner = [&](float x, float y) {
        return Vertex{pen + entry.Area.PointAt({x, y}) * size, entry.Uv.PointAt({x, 1 - y}), color};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    list.AddPolygon(*entry.Page, quad);
}

}  // namespace engine
