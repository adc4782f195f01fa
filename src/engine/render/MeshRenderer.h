#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a mesh that code builds, in the node's space, with one sprite (or none) as its texture.
class MeshRenderer : public Graphic {
public:
    void Describe(Fields& fields) override;

    Mesh& GetMesh() { return _mesh; }
    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }

    void Draw(DrawList& list) const override;

private:
    Mesh _mesh;
    Sprite _sprite;
};

}  // namespace engine
