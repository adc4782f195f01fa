/*
 * Reads the sprite from a template and hands it, with the mesh and the graphic's colour, to the
 * draw list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<MeshRenderer> registerMeshRenderer{"MeshRenderer"};

void MeshRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
}

void MeshRenderer::Draw(DrawList& list) const {
    list.AddMesh(_sprite, _mesh, GetColor());
}

}  // namespace engine
