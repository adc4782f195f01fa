#pragma once

#include <memory>

#include "engine/platform/Video.h"

namespace engine {

/// Pixels that a frame is drawn straight into, such as a window's own: `Stride` pixels from one row to the next.
struct Canvas {
    Pixel* Pixels = nullptr;
    int Width = 0, Height = 0, Stride = 0;

    Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Stride + x]; }
};

/// Draws into memory. SDL's software renderer does not filter the textures of triangles, so this has a rasteriser of
/// its own, whose pictures match a real window's.
class HeadlessVideo : public Video {
public:
    explicit HeadlessVideo(PixelSize size) : _size(size) {}

    PixelSize Size() const override { return _size; }
    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    void Present(const Frame& frame) override;
    /// Draws the frame over black into the canvas, with textures that a video of this kind made.
    static void Draw(const Frame& frame, Canvas canvas);

    /// The frame presented last.
    const Bitmap& Picture() const { return _picture; }

private:
    PixelSize _size;
    Bitmap _picture;
};

}  // namespace engine
