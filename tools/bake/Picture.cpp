/*
 * Renders sprites through librsvg onto a cairo surface, and turns the result into pixels, QOI
 * bytes or PNG files. A canvas owns the surface and the drawing context; each way out creates one,
 * draws on it and then reads or saves it. Pictures go from premultiplied cairo pixels to straight
 * alpha, get colour under their clear pixels and can be pasted into larger pictures before
 * encoding. PNG files skip these steps and are saved by cairo itself.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace bake {
namespace {

class Canvas {
public:
    Canvas(int width, int height)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          _pen(cairo_create(_surface.get()), cairo_destroy) {}

    cairo_t* Pen() const { return _pen.get(); }

    /// Spills over `area`: a filter sees only the viewport, and would take its edge for the edge of a shape.
    void Draw(const Sprite& sprite, const RsvgRectangle& area) const {
        constexpr double Spill = 24;
        // The spill is 24 pixels, converted here to sprite units so that the scale stays put. For
        // 100 units on 75 pixels it is 32 units a side, and 164 units on 123 pixels is the same
        // ratio as before.
        const double x = Spill * sprite.width / area.width, y = Spill * sprite.height / area.height;
        const RsvgRectangle viewport{area.x - Spill, area.y - Spill, area.width + 2 * Spill, area.height + 2 * Spill};
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
            R"(stroke-width="5" stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">{}</svg>)",
            sprite.left - x, sprite.top - y, sprite.width + 2 * x, sprite.height + 2 * y, sprite.svg);

        GError* error = nullptr;
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
        if (handle && rsvg_handle_render_document(handle.get(), Pen(), &viewport, &error)) return;
        const std::string message = sprite.name + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }

    Pixel At(int x, int y) const {
        const auto* row =
            cairo_image_surface_get_data(_surface.get()) + y * cairo_image_surface_get_stride(_surface.get());
        const uint32_t premultiplied = reinterpret_cast<const uint32_t*>(row)[x];
        const uint32_t alpha = premultiplied >> 24;
        if (alpha == 0) return {};
        const auto channel = [&](int shift) {
            // Undoes cairo's premultiplication with rounding: 64 at alpha 128 becomes (64 * 255 +
            // 64) / 128 = 128. An alpha of 0 must be out of the way by now, as alpha is the
            // divisor.
            return uint8_t(std::min(255u, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        return {channel(16), channel(8), channel(0), uint8_t(alpha)};
    }

    void Save(const Path& png) const {
        std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
        if (cairo_surface_write_to_png(_surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(png.string() + ": cannot be written");
        }
    }

private:
    // The surface must stay declared before the pen, which is created from it: members are built
    // in order of declaration and destroyed in reverse.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

int Pixels(const Sprite& sprite, float units) {
    // Rounds to whole pixels, 100 units at 0.75 to 75, and gives even the thinnest sprite one.
    return std::max(1, int(std::lround(units * sprite.pixelsPerUnit)));
}

void AppendBytes(std::string& out, std::initializer_list<int> bytes) {
    for (const int byte : bytes) out += char(byte);
}

/// The shortest QOI chunk that turns `last` into `pixel`.
void AppendChange(std::string& out, Pixel last, Pixel pixel) {
    // Differences wrap at 256 as the decoder's sums do: from 255 to 0 is a change of 1, not -255.
    const int r = int8_t(pixel.r - last.r), g = int8_t(pixel.g - last.g), b = int8_t(pixel.b - last.b);
    const auto fits = [](int change, int half) { return change >= -half && change < half; };
    if (pixel.a != last.a) {
        AppendBytes(out, {0xFF, pixel.r, pixel.g, pixel.b, pixel.a});
    } else if (fits(r, 2) && fits(g, 2) && fits(b, 2)) {
        AppendBytes(out, {0x40 | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
    } else if (fits(g, 32) && fits(r - g, 8) && fits(b - g, 8)) {
        // Red and blue are stored relative to green: changes of 12, 10 and 9 give 0xAA, 0xA7.
        AppendBytes(out, {0x80 | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
    } else {
        AppendBytes(out, {0xFE, pixel.r, pixel.g, pixel.b});
    }
}

}  // namespace

Picture Picture::Of(const Sprite& sprite) {
    Picture picture(Pixels(sprite, sprite.width), Pixels(sprite, sprite.height));
    const Canvas canvas(picture._width, picture._height);
    canvas.Draw(sprite, {0, 0, double(picture._width), double(picture._height)});
    for (int y = 0; y < picture._height; ++y) {
        for (int x = 0; x < picture._width; ++x) picture.At(x, y) = canvas.At(x, y);
    }
    picture.BleedIntoClearPixels();
    return picture;
}

// Filtering mixes clear pixels into an outline; left black, they would give it a dark fringe.
void Picture::BleedIntoClearPixels() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a != 0) continue;
            // Pixels coloured earlier in this pass keep alpha 0, so they are never picked and
            // colour spreads just one pixel, whatever the order. With no visible neighbour the
            // pixel becomes clear black.
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column) {
                    if (At(column, row).a > strongest.a) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Picture::Paste(const Picture& other, int x, int y, int margin) {
    // The caller must leave room for the margin on each side, since `At` checks no bounds.
    // Clamping makes columns -2 and -1 repeat column 0.
    for (int row = -margin; row < other._height + margin; ++row) {
        for (int column = -margin; column < other._width + margin; ++column) {
            At(x + column, y + row) =
                other.At(std::clamp(column, 0, other._width - 1), std::clamp(row, 0, other._height - 1));
        }
    }
}

std::string Picture::EncodeQoi() const {
    constexpr int LongestRun = 62;
    std::string out = "qoif";
    // Big-endian sizes, whose upper two bytes are fixed at 0, so sides up to 65535 fit; then four
    // channels and the sRGB mark.
    AppendBytes(out, {0, 0, _width >> 8, _width, 0, 0, _height >> 8, _height, 4, 0});
    Pixel last{.a = 255};
    int run = 0;
    const auto endRun = [&] {
        // A run is stored less one: 5 gives 0xC4 and 62 gives 0xFD. A longer one would run into
        // 0xFE and 0xFF, which mark the full colour chunks of AppendChange.
        if (run > 0) AppendBytes(out, {0xC0 | (std::exchange(run, 0) - 1)});
    };
    for (const Pixel pixel : _pixels) {
        if (pixel != last) {
            endRun();
            AppendChange(out, last, pixel);
            last = pixel;
        } else if (++run == LongestRun) {
            endRun();
        }
    }
    endRun();
    AppendBytes(out, {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

void WritePng(const Sprite& sprite, const Path& png) {
    const int width = Pixels(sprite, sprite.width), height = Pixels(sprite, sprite.height);
    const Canvas canvas(width, height);
    canvas.Draw(sprite, {0, 0, double(width), double(height)});
    canvas.Save(png);
}

void WritePreview(const std::vector<Sprite>& sprites, float zoom, const Path& png) {
    constexpr double Width = 1600, Gap = 10, Caption = 16, NarrowestCell = 84;
    // The first pass just lays out places, because the canvas needs its height before anything is
    // drawn.
    std::vector<RsvgRectangle> places;
    double x = Gap, y = Gap, bottom = Gap;
    for (const Sprite& sprite : sprites) {
        const double width = std::round(sprite.width * zoom), height = std::round(sprite.height * zoom);
        if (x + width > Width) x = Gap, y = bottom;
        places.push_back({x, y, width, height});
        x += std::max(width, NarrowestCell) + Gap;
        bottom = std::max(bottom, y + height + Caption + Gap);
    }

    const Canvas canvas{int(Width), int(bottom)};
    cairo_set_source_rgb(canvas.Pen(), 0.24, 0.42, 0.56);
    cairo_paint(canvas.Pen());
    cairo_set_font_size(canvas.Pen(), 11);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const RsvgRectangle& place = places[i];
        // Draw paints 24 pixels beyond the place; the clip cuts that off, and the restore lifts it
        // again for the caption below.
        cairo_save(canvas.Pen());
        cairo_rectangle(canvas.Pen(), place.x, place.y, place.width, place.height);
        cairo_clip(canvas.Pen());
        canvas.Draw(sprites[i], place);
        cairo_restore(canvas.Pen());
        cairo_set_source_rgb(canvas.Pen(), 1, 1, 1);
        cairo_move_to(canvas.Pen(), place.x, place.y + place.height + Caption - 4);
        cairo_show_text(canvas.Pen(), Path(sprites[i].name).filename().c_str());
        cairo_new_path(canvas.Pen());
    }
    canvas.Save(png);
}

}  // namespace bake
