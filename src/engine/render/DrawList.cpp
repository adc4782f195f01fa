#include "engine/render/DrawList.h"

#include <cstring>
#include <memory>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"

namespace engine {

namespace {

/// How far the top of a shine leans to the right, as a share of the graphic's height.
constexpr float ShineSlant = 0.4f;

Pixel ToPixel(Color color) {
    const auto level = [](float share) -> uint8_t { return share >= 1 ? 255 : share > 0 ? share * 255 + 0.5f : 0; };
    return {level(color.r), level(color.g), level(color.b), level(color.a)};
}

}  // namespace

/// A convex shape on its way to the frame. One is made for every shape of every frame, so its corners are left unset
/// until they are added.
class DrawList::Polygon {
public:
    Polygon() {}
    Polygon(const Polygon& other) : _count(other._count) {
        std::uninitialized_copy_n(other._corners, _count, _corners);
    }
    Polygon& operator=(const Polygon&) = delete;

    Vertex* begin() { return _corners; }
    Vertex* end() { return _corners + _count; }
    int Count() const { return _count; }
    const Vertex& operator[](int index) const { return _corners[index]; }

    void Add(const Vertex& corner) {
        if (_count < Capacity) std::construct_at(&_corners[_count++], corner);
    }

    /// Cuts away the side where the slope is negative.
    void Cut(const Slope& slope) {
        const Polygon whole = *this;
        _count = 0;
        for (int i = 0; i < whole._count; ++i) {
            const Vertex &from = whole[i], &to = whole[(i + 1) % whole._count];
            const float fromHeight = slope.At(from.Position), toHeight = slope.At(to.Position);
            if (fromHeight >= 0) Add(from);
            if (fromHeight * toHeight >= 0) continue;
            const float t = fromHeight / (fromHeight - toHeight);
            Add({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
        }
    }

    /// `bounds`: those of the corners.
    void ClipTo(const Rect& area, const Rect& bounds) {
        if (bounds.Min.x < area.Min.x) Cut({{1, 0}, -area.Min.x});
        if (bounds.Max.x > area.Max.x) Cut({{-1, 0}, area.Max.x});
        if (bounds.Min.y < area.Min.y) Cut({{0, 1}, -area.Min.y});
        if (bounds.Max.y > area.Max.y) Cut({{0, -1}, area.Max.y});
    }

private:
    /// A quad gains at most one corner from each of its six cuts.
    static constexpr int Capacity = 10;

    union {
        Vertex _corners[Capacity];
    };
    int _count = 0;
};

const Frame& DrawList::Build(Node& root) {
    _viewport = _video.GetViewport();
    _frame.Vertices.clear();
    _frame.Batches.clear();
    _batchBounds.clear();
    PerRun<Atlas>().ReleaseIdlePages();
    _hasUploaded = false;
    _lastPage = nullptr;

    for (const DrawOrder::Entry& entry : _order.CollectVisible(root)) {
        _entry = &entry;
        for (const auto& component : entry.Owner->Components()) {
            if (const Graphic* graphic = _order.AsGraphic(*component)) Guarded(graphic, [&] { DrawGraphic(*graphic); });
        }
    }
    _merger.Merge(_frame, _batchBounds);
    if (!_hasUploaded) PerRun<Atlas>().UploadOneRead(_video);
    return _frame;
}

void DrawList::DrawGraphic(const Graphic& graphic) {
    Pen pen{.Transform = _entry->Owner->WorldMatrix(),
            .Tint = graphic.Shade().WithAlpha(graphic.Shade().a * _entry->Alpha),
            .Clip = _entry->Clip,
            .Additive = graphic.IsAdditive()};
    DrawWith(graphic, pen);

    pen.IsHighlight = true;
    if (graphic.GetShine().Width > 0) DrawShine(graphic, pen);
    if (graphic.Flash() > 0) {
        // Added once, a picture only doubles in brightness; twice comes close to white.
        pen.Tint.a *= graphic.Flash();
        DrawWith(graphic, pen);
        DrawWith(graphic, pen);
    }
}

/// The band is two halves, each brightest along the middle. At locations 0 and 1 it lies just outside the graphic.
void DrawList::DrawShine(const Graphic& graphic, Pen pen) {
    const Rect area = pen.Transform.Bounds(graphic.Bounds());
    if (area.IsEmpty()) return;
    const Vec2 across(1, -ShineSlant);
    const float start = glm::dot(across, area.PointAt({0, 1})), end = glm::dot(across, area.PointAt({1, 0}));
    const float halfWidth = graphic.GetShine().Width * (end - start) / 2;
    const float middle = Lerp(start - halfWidth, end + halfWidth, graphic.GetShine().Location);
    for (const float side : {-1.0f, 1.0f}) {
        pen.Band = Slope{across * (side / halfWidth), 1 - middle * side / halfWidth};
        DrawWith(graphic, pen);
    }
}

void DrawList::DrawWith(const Graphic& graphic, const Pen& pen) {
    _pen = pen;
    graphic.Draw(*this);
}

void DrawList::SetGradient(const std::optional<Gradient>& gradient, const Rect& area) {
    _pen.Colors = gradient;
    _pen.ColorsArea = area;
}

bool DrawList::IsVisible(const Rect& area) const {
    return !_pen.Transform.Bounds(area).Intersection(_pen.Clip).IsEmpty();
}

void DrawList::AddQuad(Sprite sprite, const Rect& area, const Rect& uv, Color tint) {
    const Vertex corners[] = {{area.Min, uv.Min, tint},
                              {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, tint},
                              {area.Max, uv.Max, tint},
                              {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, tint}};
    AddPolygon(sprite, corners);
}

void DrawList::AddSprite(Sprite sprite, const Affine& placement, Color tint) {
    const Affine outer = std::exchange(_pen.Transform, _pen.Transform * placement);
    AddQuad(sprite, Rect::Around(Vec2(0), sprite.Size()), tint);
    _pen.Transform = outer;
}

void DrawList::AddMesh(Sprite sprite, const Mesh& mesh, Color tint) {
    for (size_t first = 0; first + 2 < mesh.Triangles.size(); first += 3) {
        Vertex corners[3];
        for (size_t i = 0; i < 3; ++i) {
            corners[i] = mesh.Vertices.at(mesh.Triangles[first + i]);
            corners[i].Tint = corners[i].Tint * tint;
        }
        Polygon polygon;
        if (Place(corners, polygon)) EmitSprite(polygon, sprite);
    }
}

void DrawList::AddPolygon(Sprite sprite, std::span<const Vertex> corners) {
    Polygon polygon;
    if (Place(corners, polygon)) EmitSprite(polygon, sprite);
}

void DrawList::AddPolygon(const Texture& texture, std::span<const Vertex> corners) {
    Polygon polygon;
    if (Place(corners, polygon)) Emit(polygon, &texture, false);
}

/// Moves the shape's coordinates from the sprite onto its page.
void DrawList::EmitSprite(Polygon& polygon, Sprite sprite) {
    if (!sprite) return Emit(polygon, nullptr, false);
    const AtlasEntry& entry = sprite.Entry();
    const Rect onPage{entry.Texels.Min / entry.Page->Size, entry.Texels.Max / entry.Page->Size};
    for (Vertex& corner : polygon) corner.Uv = onPage.PointAt({Clamp01(corner.Uv.x), Clamp01(1 - corner.Uv.y)});
    Emit(polygon, &PageTexture(*entry.Page), entry.Page->IsOpaque);
}

/// The page on the video, read there and then if it is not. Shapes of one page mostly follow each other, and within a
/// frame a page's texture stays what it was when first asked for.
const Texture& DrawList::PageTexture(TexturePage& page) {
    if (&page == _lastPage) return *_lastTexture;
    if (!page.HasTexture()) {
        _hasUploaded = true;
        PerRun<Atlas>().NoteReadAsDrawn(page);
    }
    _lastTexture = &page.Acquire(_video);
    _lastPage = &page;
    return *_lastTexture;
}

/// Colours the shape, moves it into the world and clips it. False when nothing is left.
bool DrawList::Place(std::span<const Vertex> corners, Polygon& polygon) const {
    Rect bounds;
    for (const Vertex& corner : corners) {
        Color tint = corner.Tint * _pen.Tint;
        if (_pen.Colors) {
            const Rect& area = _pen.ColorsArea;
            const float along = _pen.Colors->Horizontal ? InverseLerp(area.Min.x, area.Max.x, corner.Position.x)
                                                        : InverseLerp(area.Max.y, area.Min.y, corner.Position.y);
            tint = tint * Lerp(_pen.Colors->From, _pen.Colors->To, along);
        }
        const Vec2 position = _pen.Transform.Point(corner.Position);
        bounds = polygon.Count() == 0 ? Rect{position, position}
                                      : Rect{glm::min(bounds.Min, position), glm::max(bounds.Max, position)};
        polygon.Add({position, corner.Uv, tint});
    }
    polygon.ClipTo(_pen.Clip, bounds);
    if (_pen.Band) {
        polygon.Cut(*_pen.Band);
        polygon.Cut({-_pen.Band->Direction, 1 - _pen.Band->AtOrigin});
        for (Vertex& corner : polygon) corner.Tint.a *= _pen.Band->At(corner.Position);
    }
    return polygon.Count() >= 3;
}

void DrawList::Emit(const Polygon& polygon, const Texture* texture, bool opaqueTexture) {
    // The corners of a shape mostly share one tint, which is then turned into a pixel once.
    Color lastTint = polygon[0].Tint;
    Pixel lastPixel = ToPixel(lastTint);
    Rect bounds;
    const auto convert = [&](int index) {
        const Vertex& corner = polygon[index];
        // The same bits make the same pixel, and comparing them is quicker than comparing the numbers.
        if (std::memcmp(&corner.Tint, &lastTint, sizeof lastTint) != 0) lastPixel = ToPixel(lastTint = corner.Tint);
        const Vec2 position = _viewport.ToWindow(corner.Position);
        bounds = index == 0 ? Rect{position, position}
                            : Rect{glm::min(bounds.Min, position), glm::max(bounds.Max, position)};
        return Frame::Vertex{position, lastPixel, corner.Uv};
    };
    const size_t firstVertex = _frame.Vertices.size();
    _frame.Vertices.resize(firstVertex + 3 * static_cast<size_t>(polygon.Count() - 2));
    Frame::Vertex* triangle = _frame.Vertices.data() + firstVertex;
    const Frame::Vertex hub = convert(0);
    Frame::Vertex previous = convert(1);
    bool opaque = opaqueTexture && hub.Tint.A == 255 && previous.Tint.A == 255;
    for (int index = 2; index < polygon.Count(); ++index, triangle += 3) {
        const Frame::Vertex next = convert(index);
        triangle[0] = hub;
        triangle[1] = std::exchange(previous, next);
        triangle[2] = next;
        opaque &= next.Tint.A == 255;
    }

    const bool additive = _pen.Additive || _pen.IsHighlight;
    const BlendMode blend = additive ? BlendMode::Additive : opaque ? BlendMode::Opaque : BlendMode::Alpha;
    std::vector<Frame::Batch>& batches = _frame.Batches;
    if (batches.empty() || batches.back().Source != texture || batches.back().Blend != blend) {
        batches.push_back({texture, blend, firstVertex});
        _batchBounds.push_back(bounds);
    } else {
        Rect& joined = _batchBounds.back();
        joined = {glm::min(joined.Min, bounds.Min), glm::max(joined.Max, bounds.Max)};
    }
    batches.back().VertexCount += _frame.Vertices.size() - firstVertex;
}

}  // namespace engine
