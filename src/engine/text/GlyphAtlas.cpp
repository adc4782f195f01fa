#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/FontFace.h"

namespace engine {

namespace {

constexpr int PageSide = 1024;
constexpr float WidestSpread = 0.5f;

/// Few sizes keep the atlas small. Drawing finer than the screen keeps text crisp between pixels and through a pulse;
/// text that is magnified further is drawn at least as fine as it is shown, up to the largest size.
int ResolutionFor(float pixelsPerEm, float magnified) {
    constexpr int resolutions[] = {18, 26, 36, 52, 72, 104, 144, 200, 288};
    constexpr float Oversampling = 1.4f;
    constexpr float FinestUnmagnified = 200;
    const float wanted = std::max(std::min(pixelsPerEm * Oversampling, FinestUnmagnified), pixelsPerEm * magnified);
    for (const int resolution : resolutions) {
        if (resolution >= wanted) return resolution;
    }
    return std::end(resolutions)[-1];
}

std::unique_ptr<Texture> CreateClearPage(Video& video) {
    std::unique_ptr<Texture> page = video.CreateBlankTexture({PageSide, PageSide});
    const Bitmap strip(PageSide, 16, {255, 255, 255, 0});
    for (int top = 0; top < PageSide; top += strip.Height) page->Update(0, top, strip);
    return page;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Video& video, const FontFace& face, char32_t character, float pixelsPerEm,
                                         float spread, float magnified) {
    const int em = ResolutionFor(pixelsPerEm, magnified);
    const Key key{&face, character, em, static_cast<int>(std::clamp(spread, 0.0f, WidestSpread) * em * 4 + 0.5f)};
    const auto known = _entries.find(key);
    return known != _entries.end() ? known->second : _entries.emplace(key, Add(video, key)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Video& video, const Key& key) {
    const GlyphBitmap glyph = key.Face->Rasterise(key.Character, key.Em, key.SpreadQuarters / 4.0f);
    MakeRoom(video, glyph.Picture.Width, glyph.Picture.Height);
    _pages.back()->Update(_freeX, _rowTop, glyph.Picture);

    const Vec2 size(glyph.Picture.Width, glyph.Picture.Height), corner(_freeX, _rowTop);
    const Vec2 bottomLeft(glyph.Left, glyph.Top - size.y);
    const float em = key.Em, side = PageSide;
    _freeX += glyph.Picture.Width;
    _rowHeight = std::max(_rowHeight, glyph.Picture.Height);
    return {_pages.back().get(), {bottomLeft / em, (bottomLeft + size) / em}, {corner / side, (corner + size) / side}};
}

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
