#pragma once

#include <memory>

#include "engine/platform/Video.h"

namespace engine {

/// Draws into memory. SDL's software renderer does not filter the textures of triangles, so this has a rasteriser of
/// its own, whose pictures match a real window's.
class HeadlessVideo : public Video {
public:
    explicit HeadlessVideo(PixelSize size) : _size(size) {}

    PixelSize Size() const override { return _size; }
    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    void Present(const Frame& frame) override;

    /// The frame presented last.
    const Bitmap& Picture() const { return _picture; }

private:
    PixelSize _size;
    Bitmap _picture;
};

}  // namespace engine
