#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/platform/Viewport.h"

namespace engine {

/// A picture that triangles can be drawn with. It must not outlive the video that made it.
class Texture {
public:
    virtual ~Texture() = default;

    /// Replaces the area whose top left texel is (x, y).
    virtual void Update(int x, int y, const Bitmap& area) = 0;
};

enum class BlendMode { Alpha, Additive, Opaque };

/// A picture as the triangles that make it up, back to front.
struct Frame {
    struct Vertex {
        Vec2 Position;  ///< In window pixels.
        Pixel Tint;
        Vec2 Uv;  ///< From 0 to 1, with (0, 0) at the texture's top left.
    };

    /// Consecutive triangles that one draw call covers.
    struct Batch {
        const Texture* Source = nullptr;  ///< Null for plain colour.
        BlendMode Blend = BlendMode::Alpha;
        size_t FirstVertex = 0;
        size_t VertexCount = 0;
    };

    std::vector<Vertex> Vertices;  ///< Three to a triangle.
    std::vector<Batch> Batches;
};

/// The window's picture.
class Video {
public:
    virtual ~Video() = default;

    virtual PixelSize Size() const = 0;
    Viewport GetViewport() const { return Viewport(Size()); }

    /// Textures are filtered linearly.
    virtual std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) = 0;
    /// What it shows is undefined until it is updated.
    virtual std::unique_ptr<Texture> CreateBlankTexture(PixelSize size) {
        return CreateTexture({size.Width, size.Height});
    }

    /// Draws the frame over black and shows it.
    virtual void Present(const Frame& frame) = 0;
};

}  // namespace engine
