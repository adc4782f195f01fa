#pragma once

#include <optional>
#include <span>

#include "engine/platform/Video.h"
#include "engine/render/BatchMerger.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Turns the tree of nodes into a frame. Shapes are clipped here and not by the device, so a batch ends only where the
/// texture or the blending changes. Once its buffers have grown it allocates nothing.
class DrawList {
public:
    explicit DrawList(Video& video) : _video(video) {}

    /// The frame is good until the next call.
    const Frame& Build(Node& root);

    // The rest is for Graphic::Draw. Each call of that starts afresh from its node's transform and its own blending.

    /// Without a sprite these draw plain colour.
    void AddQuad(Sprite sprite, const Rect& area, Color tint) { AddQuad(sprite, area, WholeSprite, tint); }
    void AddQuad(Sprite sprite, const Rect& area, const Rect& uv, Color tint);
    /// The sprite at its own size, centred on the origin of `placement`.
    void AddSprite(Sprite sprite, const Affine& placement, Color tint);
    /// A triangle or a convex quad.
    void AddPolygon(Sprite sprite, std::span<const Vertex> corners);
    void AddMesh(Sprite sprite, const Mesh& mesh, Color tint);
    /// For a texture that is not in the atlas. Its coordinates run from its top left.
    void AddPolygon(const Texture& texture, std::span<const Vertex> corners);

    /// From the space of the shapes that follow to the world. The identity draws in the world's own.
    const Affine& Transform() const { return _pen.Transform; }
    void SetTransform(const Affine& transform) { _pen.Transform = transform; }
    /// Spreads a gradient, or none, over an area for the shapes that follow.
    void SetGradient(const std::optional<Gradient>& gradient, const Rect& area);
    /// Confines the shapes that follow to an area of the world, within the masks above.
    void SetClip(const Rect& area) { _pen.Clip = area.Intersection(_entry->Clip); }

    bool IsVisible(const Rect& area) const;
    float PixelsPerUnit() const { return _viewport.PixelsPerUnit(); }
    Video& GetVideo() const { return _video; }

private:
    class Polygon;

    /// A number that changes evenly over the world.
    struct Slope {
        Vec2 Direction{0};
        float AtOrigin = 0;

        float At(Vec2 point) const { return Direction.x * point.x + Direction.y * point.y + AtOrigin; }
    };

    struct Pen {
        Affine Transform;
        Color Tint;
        Rect Clip;
        bool Additive = false;
        /// Light laid over a graphic that is drawn already.
        bool IsHighlight = false;
        /// Keeps what lies where the slope is from 0 to 1, and that is its opacity.
        std::optional<Slope> Band;
        std::optional<Gradient> Colors;
        Rect ColorsArea;
    };

    void DrawGraphic(const Graphic& graphic);
    void DrawShine(const Graphic& graphic, Pen pen);
    void DrawWith(const Graphic& graphic, const Pen& pen);
    bool Place(std::span<const Vertex> corners, Polygon& polygon) const;
    void EmitSprite(Polygon& polygon, Sprite sprite);
    const Texture& PageTexture(TexturePage& page);
    void Emit(const Polygon& polygon, const Texture* texture, bool opaqueTexture);

    Video& _video;
    Viewport _viewport{{}};
    /// Whether this frame has put a page on the video already.
    bool _hasUploaded = false;
    DrawOrder _order;
    const DrawOrder::Entry* _entry = nullptr;
    Pen _pen;
    Frame _frame;
    /// What each of the frame's batches covers, in the window's pixels.
    std::vector<Rect> _batchBounds;
    BatchMerger _merger;
    /// The page that the last shape from the atlas was drawn from in this frame, and its texture.
    const TexturePage* _lastPage = nullptr;
    const Texture* _lastTexture = nullptr;
};

}  // namespace engine
