#include "engine/scene/Node.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

Node* NearestNamed(const Node& start, std::string_view name) {
    std::vector<const Node*> queue{&start};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (child->Name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

std::vector<Ref<Node>> Node::ChildrenSnapshot() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Node& Node::CreateChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._scope = _scope;
    child._active = _active;
    if (IsDestroyed()) child.MarkDestroyed();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (IsDestroyed() || &parent == _parent) return;
    if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
    if (parent.IsDestroyed()) return Destroy();

    const Affine world = WorldMatrix();
    parent._children.push_back(Detach());
    _parent = &parent;
    Invalidate();
    if (keep == Keep::World) {
        const Affine local = parent.WorldMatrix().Inverse() * world;
        SetLocalPosition(local.Origin);
        // A flattened node has no direction to read a rotation from.
        if (local.X != Vec2(0) && local.Y != Vec2(0)) {
            const Vec2 mirror(_scale.x < 0 ? -1 : 1, _scale.y < 0 ? -1 : 1);
            _rotation = AngleOf(local.X * mirror.x);
            _scale = Vec2(glm::length(local.X), glm::length(local.Y)) * mirror;
        }
    }
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    if (!_parent) throw std::logic_error(Path() + " is not part of the world");
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent || IsDestroyed()) return;
    std::unique_ptr<Node> self = Detach();
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()),
                              std::move(self));
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* first = NearestNamed(*this, path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

void Node::Destroy() {
    if (IsDestroyed() || std::exchange(_dying, true)) return;
    RefreshActive();
    DisposeScopes();
    for (const Ref<Component>& component : ComponentsBelow()) {
        if (component) component->Finish();
    }
    MarkTreeDestroyed();
    // The node keeps pointing at its parent, which is freed no sooner, so its last position can still be asked for.
    if (_parent) World::Current().Bury(Detach());
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : ChildrenSnapshot()) {
        if (child) child->Destroy();
    }
}

void Node::DisposeScopes() {
    for (const Ref<Node>& child : ChildrenSnapshot()) {
        if (child) child->DisposeScopes();
    }
    if (_ownScope) _ownScope->Dispose();
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
    const bool wasActive = _active;
    PropagateActive();
    if (_active == wasActive) return;
    for (const Ref<Component>& component : ComponentsBelow()) {
        if (component) component->RefreshRunning();
    }
}

void Node::PropagateActive() {
    _active = _activeSelf && !_dying && _parent && _parent->_active;
    for (const auto& child : _children) child->PropagateActive();
}

Vec2 Node::AnchorPoint() const {
    return _parent ? _parent->LocalRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) Invalidate();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) Invalidate();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) Invalidate();
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(_parent ? size - _parent->Size() * (_anchorMax - _anchorMin) : size);
}

void Node::Stretch() {
    _anchoredPosition = _sizeDelta = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

// A node is placed only after its parent, so all below a moved node count as moved already.
void Node::Invalidate() {
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Place() const {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _size = _parent ? _parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _moved = false;
}

Sorting Node::EffectiveSorting() const {
    const Sorting inherited = _parent ? _parent->EffectiveSorting() : Sorting{};
    return {_layer.value_or(inherited.Layer), _order.value_or(inherited.Order)};
}

Component& Node::Attach(std::unique_ptr<Component> owned, const ComponentHooks& hooks) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._node = this;
    component._hooks = hooks;
    if (IsDestroyed()) {
        component.MarkDestroyed();
        return component;
    }
    component.Create();
    component.Inject();
    component.Awaken();
    return component;
}

std::vector<Ref<Component>> Node::ComponentsBelow() const {
    std::vector<Ref<Component>> found;
    CollectComponents(found);
    return found;
}

void Node::CollectComponents(std::vector<Ref<Component>>& found) const {
    for (const auto& component : _components) found.emplace_back(*component);
    for (const auto& child : _children) child->CollectComponents(found);
}

Scope& Node::GetScope() const {
    if (_scope) return *_scope;
    return _parent ? _parent->GetScope() : World::Current().ProjectScope();
}

}  // namespace engine
