/*
 * Hands out stored copies from the back of a list and takes returned ones in there, making a new
 * copy when none is left.
 */
#include "app/widgets/utility/SceneObjectPool.h"

namespace pawlora {

SceneObjectPool::SceneObjectPool(TemplateRef source, Node& parent, int initialCount)
    : _template(std::move(source)), _parent(parent) {
    for (int i = 0; i < initialCount; ++i) _stored.emplace_back(CreateObject());
}

Node& SceneObjectPool::SpawnObject() {
    Ref<Node> object;
    // The pop also follows the round that finds a live copy, so that copy leaves the list;
    // references to nodes that have gone are dropped on the way.
    for (; !object && !_stored.empty(); _stored.pop_back()) object = _stored.back();
    if (!object) object = CreateObject();
    object->SetActive(true);
    return *object;
}

void SceneObjectPool::DespawnObject(Node& object) {
    object.SetActive(false);
    object.SetParent(*_parent, Keep::World);
    _stored.emplace_back(object);
}

void SceneObjectPool::DestroyAllObjects() {
    for (; !_stored.empty(); _stored.pop_back()) {
        if (_stored.back()) _stored.back()->Destroy();
    }
}

}  // namespace pawlora
