#pragma once

#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// Copies of one template, kept inactive for using again. A spawned copy is the caller's until it is given back.
class SceneObjectPool {
public:
    SceneObjectPool(TemplateRef source, Node& parent, int initialCount = 0);

    /// The copy stored last, or a new one, active.
    Node& SpawnObject();
    void DespawnObject(Node& object);
    /// Only the stored ones.
    void DestroyAllObjects();

private:
    Node& CreateObject() const { return _template.Instantiate(*_parent, {.Inactive = true}); }

    TemplateRef _template;
    Ref<Node> _parent;
    std::vector<Ref<Node>> _stored;
};

}  // namespace pawlora
