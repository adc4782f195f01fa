#pragma once

#include <vector>

#include "contracts/Engine.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace pawlora {

/// Draws a list of points into the MeshRenderer of its node, and again in the next frame whenever they change.
class Line : public Component {
public:
    enum class ConnectionType {
        Thread,  ///< One ribbon with mitred joints, which narrows to a point at its open ends.
        Chain,   ///< A quad for each segment.
        Brick,   ///< A quad for every other segment.
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    void SetThickness(float thickness) { changed |= std::exchange(_thickness, thickness) != thickness; }
    void SetLoop(bool loop) { changed |= std::exchange(_loop, loop) != loop; }
    void AddPoint(Vec2 point);
    /// An index outside the list is ignored.
    void ChangePoint(int index, Vec2 point);
    void Clear();

    /// Rebuilds the mesh now.
    void Refresh();

    const Mesh& mesh() const { return _mesh; }
    void SetMesh(Mesh mesh);
    /// The mesh's holder and drawer, which in this engine are one.
    MeshRenderer* filter();

    ConnectionType type = ConnectionType::Thread;
    /// Samples for each segment of a thread; below two it is not smoothed.
    int smooth = 0;
    /// The length of the curve's handles, as a share of the segment's.
    float smoothPower = 0.33f;
    /// As the template sets it; the line takes it when it is made.
    float Thickness = 1;
    /// The mesh is rebuilt in the next update.
    bool changed = true;

private:
    /// Past an end this is the other end on a loop, and the end itself otherwise.
    Vec2 GetPoint(int index, const std::vector<Vec2>& path) const;
    std::vector<Vec2> SmoothedPath() const;
    Vec2 HalfWidthAt(int index, const std::vector<Vec2>& path) const;
    Mesh BuildThread() const;
    Mesh BuildLinks() const;

    std::vector<Vec2> _points;
    float _thickness = 1;
    bool _loop = false;
    Ref<MeshRenderer> _filter;
    Mesh _mesh;
};

}  // namespace pawlora
