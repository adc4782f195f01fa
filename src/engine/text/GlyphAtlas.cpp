/*
 * Draws each glyph once per key and packs it onto textures in rows. Ready puts a key in _coming
 * while a worker paints it, TakeFinished moves the result to _made, and the first Get places it on
 * a page and keeps it in _entries. A glyph that no worker has finished is drawn by Get itself, so
 * the order of the Get calls alone decides where glyphs lie.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <iterator>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"

namespace engine {

namespace {

// A multiple of the 16 rows that CreateClearPage fills at a time, so the strips cover a page
// exactly.
constexpr int PageSide = 1024;
constexpr float WidestSpread = 0.5f;

/// Few sizes keep the atlas small. Drawing finer than the screen keeps text crisp between pixels and through a pulse;
/// text that is magnified further is drawn at least as fine as it is shown, up to the largest size.
int ResolutionFor(float pixelsPerEm, float magnified) {
    constexpr int resolutions[] = {18, 26, 36, 52, 72, 104, 144, 200, 288};
    constexpr float Oversampling = 1.4f;
    constexpr float FinestUnmagnified = 200;
    // At 30 pixels per em this wants 42 and gets 52. At 160 the oversampled 224 is held to 200,
    // but magnified 1.5 times it needs 240 and gets 288.
    const float wanted = std::max(std::min(pixelsPerEm * Oversampling, FinestUnmagnified), pixelsPerEm * magnified);
    for (const int resolution : resolutions) {
        if (resolution >= wanted) return resolution;
    }
    return std::end(resolutions)[-1];
}

// White with no alpha, so that where a glyph's edge is mixed with empty texels only the alpha
// changes, not the colour.
std::unique_ptr<Texture> CreateClearPage(Video& video) {
    std::unique_ptr<Texture> page = video.CreateBlankTexture({PageSide, PageSide});
    const Bitmap strip(PageSide, 16, {255, 255, 255, 0});
    for (int top = 0; top < PageSide; top += strip.Height) page->Update(0, top, strip);
    return page;
}

}  // namespace

// The spread is rounded to quarter pixels of the drawn size, so that nearly equal spreads share a
// glyph: 0.05 ems at 52 is 10.4 quarters, kept as 10, which is drawn as 2.5 pixels.
GlyphAtlas::Key GlyphAtlas::KeyFor(const FontFace& face, char32_t character, float pixelsPerEm, float spread,
                                   float magnified) const {
    const int em = ResolutionFor(pixelsPerEm, magnified);
    return {&face, character, em, static_cast<int>(std::clamp(spread, 0.0f, WidestSpread) * em * 4 + 0.5f)};
}

// The reference stays valid while the atlas lives: an unordered_map does not move its elements,
// and nothing erases from _entries.
const GlyphAtlas::Entry& GlyphAtlas::Get(Video& video, const FontFace& face, char32_t character, float pixelsPerEm,
                                         float spread, float magnified) {
    const Key key = KeyFor(face, character, pixelsPerEm, spread, magnified);
    const auto known = _entries.find(key);
    return known != _entries.end() ? known->second : _entries.emplace(key, Add(video, key)).first->second;
}

bool GlyphAtlas::Ready(const FontFace& face, char32_t character, float pixelsPerEm, float spread) {
    const Key key = KeyFor(face, character, pixelsPerEm, spread, 1);
    if (_entries.contains(key) || _made.contains(key)) return true;
    if (_coming.contains(key)) return false;
    // Carries the glyph's offsets beside the picture: the worker fills it before it returns the
    // picture, and Take reads it only once it has that picture. Shared ownership lets Add drop a
    // glyph that a worker is still painting.
    auto place = std::make_shared<Coming::Placement>();
    PageReader::Decode draw = [paint = face.PainterForWorkers(), key, place] {
        GlyphBitmap glyph = paint(key.Character, key.Em, key.SpreadQuarters / 4.0f);
        *place = {glyph.Left, glyph.Top};
        return std::move(glyph.Picture);
    };
    _coming.emplace(
        key, Coming{PerRun<Atlas>().MakeOnAWorker(std::move(draw), PageReader::Turn::AfterPictures), std::move(place)});
    return false;
}

void GlyphAtlas::TakeFinished() {
    for (auto coming = _coming.begin(); coming != _coming.end();) {
        if (coming->second.Picture.IsDone()) {
            Take(coming->first, coming->second);
            coming = _coming.erase(coming);
        } else {
            ++coming;
        }
    }
}

void GlyphAtlas::Take(const Key& key, Coming& coming) {
    // Taking a finished picture waits for nothing; one that failed is drawn in the frame that needs it.
    if (const std::optional<Bitmap> picture = coming.Picture.Take()) {
        Made made{.Width = picture->Width, .Left = coming.Place->Left, .Top = coming.Place->Top};
        made.Coverage.reserve(picture->Pixels.size());
        for (const Pixel& pixel : picture->Pixels) made.Coverage.push_back(pixel.A);
        _made.emplace(key, std::move(made));
    }
}

GlyphAtlas::Entry GlyphAtlas::Add(Video& video, const Key& key) {
    // One that a worker finished is placed only now, so that the atlas is laid out as the frames draw, whatever the
    // workers did. One still on its way is drawn here all the same rather than waited for.
    if (const auto coming = _coming.find(key); coming != _coming.end()) {
        // Take may move the glyph into _made, so this has to come before the search there.
        if (coming->second.Picture.IsDone()) Take(key, coming->second);
        _coming.erase(coming);
    }
    if (const auto found = _made.find(key); found != _made.end()) {
        const Made& made = found->second;
        // Made keeps no height, so it follows from the count: 600 bytes at width 20 are 30 rows.
        // An empty picture has width 0, which must not divide.
        const int height = made.Width > 0 ? static_cast<int>(made.Coverage.size()) / made.Width : 0;
        GlyphBitmap glyph{
            .Picture = Bitmap(made.Width, height, {255, 255, 255, 0}), .Left = made.Left, .Top = made.Top};
        for (size_t i = 0; i < made.Coverage.size(); ++i) glyph.Picture.Pixels[i].A = made.Coverage[i];
        _made.erase(found);
        return Place(video, glyph, key.Em);
    }
    ++_drawnInAFrame;
    return Place(video, key.Face->Rasterise(key.Character, key.Em, key.SpreadQuarters / 4.0f), key.Em);
}

// MakeRoom goes first, since it may change both the page and the free corner. Area has y up and Uv
// y down: a picture of 20 by 30 with Left 2 and Top 28 spans x from 2 to 22 and y from -2 to 28,
// all divided by the resolution.
GlyphAtlas::Entry GlyphAtlas::Place(Video& video, const GlyphBitmap& glyph, int resolution) {
    MakeRoom(video, glyph.Picture.Width, glyph.Picture.Height);
    _pages.back()->Update(_freeX, _rowTop, glyph.Picture);

    const Vec2 size(glyph.Picture.Width, glyph.Picture.Height), corner(_freeX, _rowTop);
    const Vec2 bottomLeft(glyph.Left, glyph.Top - size.y);
    const float em = resolution, side = PageSide;
    _freeX += glyph.Picture.Width;
    _rowHeight = std::max(_rowHeight, glyph.Picture.Height);
    return {_pages.back().get(), {bottomLeft / em, (bottomLeft + size) / em}, {corner / side, (corner + size) / side}};
}

// Starts a new row below the tallest glyph of the last when the width does not fit: at 1000 a
// glyph 24 wide still fits, one of 25 does not. A row that would pass the bottom starts a new
// page, and earlier pages are not filled further.
void GlyphAtlas::MakeRoom(Video& video, int width, int height) {
    if (_freeX + width > PageSide) {
        _rowTop += std::exchange(_rowHeight, 0);
        _freeX = 0;
    }
    if (_pages.empty() || _rowTop + height > PageSide) {
        _pages.push_back(CreateClearPage(video));
        _freeX = _rowTop = _rowHeight = 0;
    }
}

}  // namespace engine
