#include "engine/platform/FontFace.h"

#include <SDL_ttf.h>

#include <mutex>

#include "engine/platform/sdl/SdlHandle.h"

namespace engine {

namespace {

/// The font library is one for the process: it is started, stopped, and opens and closes its files, under this lock.
/// A file once open may be used on one thread at a time without it.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

void Close(TTF_Font* font) {
    const std::scoped_lock lock(LibraryLock());
    TTF_CloseFont(font);
}

using TtfFont = SdlHandle<TTF_Font, Close>;

/// SDL_ttf reports whole pixels, so metrics are taken at a size where the rounding does not matter.
constexpr int MeasuringEm = 1000;

/// SDL_ttf counts its users and closes with the last.
struct TtfLibrary {
    TtfLibrary() {
        const std::scoped_lock lock(LibraryLock());
        if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
    }
    ~TtfLibrary() {
        const std::scoped_lock lock(LibraryLock());
        TTF_Quit();
    }
};

TtfFont Open(const std::filesystem::path& file) {
    std::unique_lock lock(LibraryLock());
    TtfFont font(TTF_OpenFont(file.c_str(), MeasuringEm));
    lock.unlock();
    if (!font) throw SdlError(file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Raises the coverage of `glyph` to that of the character's contour, stroked `radius` pixels to both sides (0:
/// filled).
void Stamp(GlyphBitmap& glyph, TTF_Font* font, char32_t character, int radius, float strength) {
    TTF_SetFontOutline(font, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int offsetX = std::min(left, 0) - radius - glyph.Left;
    const int offsetY = glyph.Top - std::max(top, TTF_FontAscent(font)) - radius;

    TTF_SetFontOutline(font, radius);
    const SdlSurface stamp(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!stamp) return;

    Bitmap& picture = glyph.Picture;
    const int fromX = std::max(offsetX, 0), toX = std::min(offsetX + stamp->w, picture.Width);
    for (int y = std::max(offsetY, 0); y < std::min(offsetY + stamp->h, picture.Height); ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(stamp->pixels) + (y - offsetY) * stamp->pitch;
        Pixel* pixels = picture.Pixels.data() + static_cast<size_t>(y) * picture.Width;
        // At full strength the gain is whole, so the sum alone does; it is most of the stamps of a glyph.
        if (strength == 1) {
            for (int x = fromX; x < toX; ++x) {
                pixels[x].A = static_cast<uint8_t>(std::min(255, pixels[x].A + row[x - offsetX]));
            }
            continue;
        }
        for (int x = fromX; x < toX; ++x) {
            uint8_t& coverage = pixels[x].A;
            const int gain = std::min(255, coverage + row[x - offsetX]) - coverage;
            coverage += static_cast<uint8_t>(gain * strength);
        }
    }
}

GlyphBitmap Draw(TTF_Font* font, char32_t character, int em, float spread);

}  // namespace

struct FontFace::Handles {
    TtfLibrary Library;
    TtfFont Measuring;
    TtfFont Drawing;
};

/// The workers' file, opened when a worker first draws.
struct FontFace::WorkerHandles {
    std::filesystem::path File;
    std::mutex Lock;
    TtfLibrary Library;
    TtfFont Drawing;
};

FontFace::FontFace(const std::filesystem::path& file)
    : _handles(std::make_unique<Handles>()), _workerHandles(std::make_shared<WorkerHandles>()) {
    _handles->Measuring = Open(file);
    _handles->Drawing = Open(file);
    _workerHandles->File = file;
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_handles->Measuring.get(), character) != 0;
}

float FontFace::Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(_handles->Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / MeasuringEm;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_handles->Measuring.get(), left, right)) / MeasuringEm;
}

GlyphBitmap FontFace::Rasterise(char32_t character, int em, float spread) const {
    return Draw(_handles->Drawing.get(), character, em, spread);
}

FontFace::Painter FontFace::PainterForWorkers() const {
    return [handles = _workerHandles](char32_t character, int em, float spread) {
        const std::scoped_lock lock(handles->Lock);
        if (!handles->Drawing) handles->Drawing = Open(handles->File);
        return Draw(handles->Drawing.get(), character, em, spread);
    };
}

namespace {

GlyphBitmap Draw(TTF_Font* font, char32_t character, int em, float spread) {
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, em);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);

    // One clear pixel all round lets the filter fade the edge.
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    GlyphBitmap glyph{.Picture = Bitmap(right - left + 2 * margin, top - bottom + 2 * margin, {255, 255, 255, 0}),
                      .Left = left - margin,
                      .Top = top + margin};

    // Strokes come in whole pixels; a faint stroke one pixel wider stands for the fraction.
    const int radius = static_cast<int>(spread);
    Stamp(glyph, font, character, 0, 1);
    if (radius > 0) Stamp(glyph, font, character, radius, 1);
    if (spread > radius) Stamp(glyph, font, character, radius + 1, spread - radius);
    return glyph;
}

}  // namespace

}  // namespace engine
