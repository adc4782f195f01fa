#pragma once

#include <cstdint>

#include "Sheets.h"

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, from the top left.
class Picture {
public:
    Picture(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}
    static Picture Of(const Sprite& sprite);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Copies `other` to (x, y) and repeats its edges `margin` pixels outwards, so that filtering finds no neighbour.
    void Paste(const Picture& other, int x, int y, int margin);

    /// The "Quite OK Image" format decodes several times faster than PNG, so a page can load in the middle of play.
    std::string EncodeQoi() const;

private:
    Pixel& At(int x, int y) { return _pixels[size_t(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[size_t(y) * _width + x]; }
    void BleedIntoClearPixels();

    int _width, _height;
    std::vector<Pixel> _pixels;
};

void WritePng(const Sprite& sprite, const Path& png);

/// Draws the sprites side by side with their names, for looking at while drawing.
void WritePreview(const std::vector<Sprite>& sprites, float zoom, const Path& png);

}  // namespace bake
