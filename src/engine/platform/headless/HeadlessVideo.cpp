/*
 * Rasterises triangles on the processor. Present readies the kept picture and passes it to Draw,
 * which clears it to opaque black and takes the batches in order, since each triangle blends over
 * what earlier ones left. DrawTriangle tests the pixels of a bounding box against three edges,
 * mixes tint and texture position from the corners, samples and blends. Textures must come from
 * CreateTexture, because the cast to MemoryTexture is unchecked.
 */
#include "engine/platform/headless/HeadlessVideo.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

class MemoryTexture : public Texture {
public:
    explicit MemoryTexture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    // The area must fit inside the texture at (x, y), as nothing is clipped here. It goes row by
    // row because its rows lie apart in a wider texture.
    void Update(int x, int y, const Bitmap& area) override {
        for (int row = 0; row < area.Height; ++row) std::copy_n(&area.At(0, row), area.Width, &_bitmap.At(x, y + row));
    }

    /// The weighted mean of the four nearest texels.
    Pixel Sample(float u, float v) const {
        // Texel centres lie at halves: in a texture 4 wide, u = 0.5 gives 1.5, an even mix of
        // columns 1 and 2. The clamp repeats the border texels outside the picture.
        const float x = std::clamp(u * _bitmap.Width - 0.5f, 0.0f, _bitmap.Width - 1.0f);
        const float y = std::clamp(v * _bitmap.Height - 0.5f, 0.0f, _bitmap.Height - 1.0f);
        const int column = static_cast<int>(x), row = static_cast<int>(y);
        const float across = x - column, down = y - row;
        const Pixel* upper = &_bitmap.At(column, row);
        // Without a fraction the neighbour has no weight, and past the last row or column there is
        // none to read, so the texel stands in for its own neighbour.
        const Pixel* lower = down > 0 ? upper + _bitmap.Width : upper;
        const int next = across > 0 ? 1 : 0;
        const auto mean = [&](uint8_t Pixel::*channel) {
            const float above = upper->*channel + (upper[next].*channel - upper->*channel) * across;
            const float below = lower->*channel + (lower[next].*channel - lower->*channel) * across;
            return static_cast<uint8_t>(above + (below - above) * down + 0.5f);
        };
        return {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
    }

private:
    Bitmap _bitmap;
};

/// Corners snap to this fraction of a pixel, so that whether a pixel is inside a triangle is an exact question.
constexpr int64_t Subpixels = 256;

struct Corner {
    int64_t X, Y;

    explicit Corner(Vec2 position) : X(Snap(position.x)), Y(Snap(position.y)) {}
    // The clamp bounds a corner to 256 million steps, so the products of two differences in Edge
    // and DrawTriangle stay well within 64 bits.
    static int64_t Snap(float pixels) { return std::llround(std::clamp(pixels, -1e6f, 1e6f) * Subpixels); }
};

/// Measures how far a pixel's centre lies on the inner side of one edge of a triangle.
struct Edge {
    int64_t PerColumn, PerRow, AtOrigin;
    /// A pixel exactly on an edge belongs to one of the two triangles that share it.
    int64_t LeastInside;

    // This is the cross product of the edge with the way to a pixel's centre, split so that each
    // column or row adds a constant. Pixel (0, 0) has its centre half a pixel in, hence Subpixels
    // / 2. Two triangles wound alike run their shared edge in opposite directions, which flips
    // both signs, so exactly one of them accepts a value of 0.
    Edge(Corner from, Corner to)
        : PerColumn((from.Y - to.Y) * Subpixels),
          PerRow((to.X - from.X) * Subpixels),
          AtOrigin((to.X - from.X) * (Subpixels / 2 - from.Y) + (from.Y - to.Y) * (Subpixels / 2 - from.X)),
          LeastInside(PerColumn > 0 || (PerColumn == 0 && PerRow > 0) ? 0 : 1) {}

    int64_t At(int x, int y) const { return AtOrigin + x * PerColumn + y * PerRow; }
};

void Blend(Pixel& target, Pixel texel, Pixel tint, BlendMode mode) {
    const int alpha = mode == BlendMode::Opaque ? 255 : texel.A * tint.A / 255;
    if (alpha == 0) return;
    const int kept = mode == BlendMode::Additive ? 255 : 255 - alpha;
    for (const auto channel : {&Pixel::R, &Pixel::G, &Pixel::B}) {
        // White at alpha 128 over a channel of 100 gives (255 * 128 + 100 * 127 + 127) / 255 =
        // 178; the 127 rounds to nearest. Only Additive, which keeps the whole target, can pass
        // 255 and need the cap.
        const int mixed = (texel.*channel * tint.*channel / 255 * alpha + target.*channel * kept + 127) / 255;
        target.*channel = static_cast<uint8_t>(mixed < 255 ? mixed : 255);
    }
}

void DrawTriangle(const Canvas& picture, Frame::Vertex a, Frame::Vertex b, Frame::Vertex c, const Frame::Batch& batch) {
    const Corner first(a.Position);
    Corner second(b.Position), third(c.Position);
    // Twice the signed area. When it is negative, two corners change places along with their
    // vertices, so that inside is the positive side of all three edges for either winding.
    const int64_t area = (second.X - first.X) * (third.Y - first.Y) - (second.Y - first.Y) * (third.X - first.X);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        std::swap(second, third);
    }
    const Edge facingA(second, third), facingB(third, first), facingC(first, second);
    const float perArea = 1.0f / static_cast<float>(std::abs(area));

    const Vec2 limit(picture.Width - 1, picture.Height - 1);
    // A triangle wholly outside the picture still leaves a strip of border pixels here, which the
    // edge tests then reject.
    const Vec2 low = glm::clamp(glm::min(a.Position, glm::min(b.Position, c.Position)), Vec2(0), limit);
    const Vec2 high = glm::clamp(glm::max(a.Position, glm::max(b.Position, c.Position)), Vec2(0), limit);
    const auto* texture = static_cast<const MemoryTexture*>(batch.Source);
    const bool evenTint = a.Tint == b.Tint && a.Tint == c.Tint;

    for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
        for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
            const int64_t toB = facingB.At(x, y), toC = facingC.At(x, y);
            if (toB < facingB.LeastInside || toC < facingC.LeastInside || facingA.At(x, y) < facingA.LeastInside)
                continue;
            // An edge's value over the area is the share of the corner opposite: 1 at that corner,
            // 0 on the edge. The share of `a` is what the other two leave.
            const auto mix = [shareB = toB * perArea, shareC = toC * perArea](float atA, float atB, float atC) {
                return atA + (atB - atA) * shareB + (atC - atA) * shareC;
            };
            const auto tintOf = [&](uint8_t Pixel::*channel) {
                return static_cast<uint8_t>(mix(a.Tint.*channel, b.Tint.*channel, c.Tint.*channel) + 0.5f);
            };
            const Pixel tint =
                evenTint ? a.Tint : Pixel{tintOf(&Pixel::R), tintOf(&Pixel::G), tintOf(&Pixel::B), tintOf(&Pixel::A)};
            const Pixel texel = texture ? texture->Sample(mix(a.Uv.x, b.Uv.x, c.Uv.x), mix(a.Uv.y, b.Uv.y, c.Uv.y))
                                        : Pixel{255, 255, 255, 255};
            Blend(picture.At(x, y), texel, tint, batch.Blend);
        }
    }
}

}  // namespace

std::unique_ptr<Texture> HeadlessVideo::CreateTexture(Bitmap bitmap) {
    return std::make_unique<MemoryTexture>(std::move(bitmap));
}

void HeadlessVideo::Present(const Frame& frame) {
    // The picture is drawn over where it is, so that no second one is made for each frame.
    if (_picture.Width != _size.Width || _picture.Height != _size.Height) _picture = Bitmap(_size.Width, _size.Height);
    Draw(frame, {_picture.Pixels.data(), _picture.Width, _picture.Height, _picture.Width});
}

void HeadlessVideo::Draw(const Frame& frame, Canvas canvas) {
    for (int y = 0; y < canvas.Height; ++y) std::fill_n(&canvas.At(0, y), canvas.Width, Pixel{0, 0, 0, 255});
    for (const Frame::Batch& batch : frame.Batches) {
        for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; i += 3) {
            DrawTriangle(canvas, frame.Vertices[i], frame.Vertices[i + 1], frame.Vertices[i + 2], batch);
        }
    }
}

}  // namespace engine
