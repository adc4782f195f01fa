/*
 * Builds a flat mesh along a list of points, as one continuous thread or as separate links.
 * Changes to the points only raise the changed flag, and Update rebuilds once for all those of a
 * frame. The thread goes through SmoothedPath, which bends it with Bezier segments, and
 * HalfWidthAt, which mitres its corners; links join the raw points.
 */
#include "board/content/drawing/Line.h"

#include "board/content/drawing/Bezier.h"
#include "engine/render/MeshRenderer.h"

namespace pawlora {

static const RegisterComponent<Line> registerLine{"Line"};

namespace {

Vec2 TurnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

/// Joins the last two pairs of vertices.
void BridgeLastPairs(Mesh& mesh) {
    const int k = static_cast<int>(mesh.Vertices.size()) - 4;
    // Each pair has its left vertex first, seen along the line, so both triangles wind the same
    // way.
    mesh.Triangles.insert(mesh.Triangles.end(), {k, k + 1, k + 2, k + 3, k + 2, k + 1});
}

/// The direction of the curve at a point; none at the ends and on a straight stretch.
Vec2 HandleAt(size_t index, const std::vector<Vec2>& points) {
    if (index == 0 || index + 1 == points.size()) return Vec2(0);
    const Vec2 onwards = Normalized(points[index + 1] - points[index]);
    const Vec2 handle = TurnedLeft(Normalized(Normalized(points[index - 1] - points[index]) + onwards));
    // For (0, 0), (1, 0), (1, 1) the turn at the middle comes out as (-0.71, -0.71), against the
    // line, and is flipped to (0.71, 0.71), halfway between the two legs.
    return glm::dot(handle, onwards) < 0 ? -handle : handle;
}

}  // namespace

void Line::Describe(Fields& fields) {
    fields("type", type);
    fields("smooth", smooth);
    fields("smoothPower", smoothPower);
    fields("points", _points);
    fields("Thickness", Thickness);
    fields("loop", _loop);
}

void Line::OnCreate() {
    // The builders read _thickness, so the described value has to be carried over.
    if (_thickness != Thickness) SetThickness(Thickness);
}

void Line::Update() {
    if (changed) Refresh();
}

void Line::AddPoint(Vec2 point) {
    _points.push_back(point);
    changed = true;
}

void Line::ChangePoint(int index, Vec2 point) {
    // An index out of range is ignored, and writing the same point again asks for no rebuild.
    if (index >= 0 && index < std::ssize(_points)) changed |= std::exchange(_points[index], point) != point;
}

void Line::Clear() {
    _points.clear();
    changed = true;
}

void Line::Refresh() {
    changed = false;
    SetMesh(type == ConnectionType::Thread ? BuildThread() : BuildLinks());
}

void Line::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    if (MeshRenderer* holder = filter()) holder->SetMesh(_mesh);
}

MeshRenderer* Line::filter() {
    if (!_filter) _filter = GetNode().Get<MeshRenderer>();
    return _filter.Get();
}

Vec2 Line::GetPoint(int index, const std::vector<Vec2>& path) const {
    if (index < 0) return _loop ? path.back() : path.front();
    if (index >= std::ssize(path)) return _loop ? path.front() : path.back();
    return path[index];
}

std::vector<Vec2> Line::SmoothedPath() const {
    if (smooth <= 1 || _points.size() <= 2) return _points;
    std::vector<Vec2> path{_points.front()};
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = _points[i];
        const float reach = glm::distance(from, to) * smoothPower;
        // The handle at a point is added on one side and subtracted on the other, so the curve
        // passes through without a kink. Three points with smooth at 10 give 1 + 2 * 10 = 21.
        Bezier{from, from + HandleAt(i - 1, _points) * reach, to - HandleAt(i, _points) * reach, to}.AppendTo(path,
                                                                                                              smooth);
    }
    return path;
}

Vec2 Line::HalfWidthAt(int index, const std::vector<Vec2>& path) const {
    const Vec2 back = Normalized(GetPoint(index - 1, path) - path[index]);
    const Vec2 onwards = Normalized(GetPoint(index + 1, path) - path[index]);
    // GetPoint gives an open end itself as its missing neighbour, so the thread tapers to a point
    // there.
    if (back == Vec2(0) || onwards == Vec2(0)) return Vec2(0);

    // The mitre is as long as it takes to reach half the thickness across the leg. A hairpin has none.
    const Vec2 across = TurnedLeft(back);
    const Vec2 mitre = TurnedLeft(Normalized(back - onwards));
    // Where the line goes right and then up, reach is 0.71 and the mitre 1.41 times half the
    // thickness; on a straight run both are 1.
    const float reach = glm::dot(mitre, across);
    return (reach > 0.001f ? mitre / reach : across) * (_thickness / 2);
}

Mesh Line::BuildThread() const {
    const std::vector<Vec2> path = SmoothedPath();
    const int count = static_cast<int>(path.size());
    Mesh mesh;
    if (count == 0) return mesh;

    float length = 0;
    // A loop takes one step more, back to the first point, with vertices of its own because the
    // length there differs.
    for (int step = 0; step < count + _loop; ++step) {
        const int index = step % count;
        if (step > 0) length += glm::distance(path[step - 1], path[index]);
        const Vec2 halfWidth = HalfWidthAt(index, path);
        mesh.Vertices.push_back({path[index] - halfWidth, {1, length}, {}});
        mesh.Vertices.push_back({path[index] + halfWidth, {0, length}, {}});
        if (step > 0) BridgeLastPairs(mesh);
    }
    // Divided only now that the total is known, so the image runs once along the whole thread.
    for (Vertex& vertex : mesh.Vertices) vertex.Uv.y = length > 0 ? vertex.Uv.y / length : 0;
    return mesh;
}

Mesh Line::BuildLinks() const {
    Mesh mesh;
    for (int i = 0; i < std::ssize(_points); ++i) {
        // A link is counted by its end point. Brick joins 0 to 1, 2 to 3 and so on; otherwise each
        // point is joined to the one before, and point 0 to the last only in a loop.
        if (type == ConnectionType::Brick ? i % 2 == 0 : i == 0 && !_loop) continue;
        const Vec2 start = GetPoint(i - 1, _points);
        const Vec2 end = _points[i];
        const Vec2 halfWidth = Normalized(TurnedLeft(end - start)) * (_thickness / 2);
        mesh.Vertices.insert(mesh.Vertices.end(), {{start + halfWidth, {0, 0}, {}},
                                                   {start - halfWidth, {1, 0}, {}},
                                                   {end + halfWidth, {0, 1}, {}},
                                                   {end - halfWidth, {1, 1}, {}}});
        BridgeLastPairs(mesh);
    }
    return mesh;
}

}  // namespace pawlora
