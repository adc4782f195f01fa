#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sorting.h"

namespace engine {

class Scope;

enum class Keep { Local, World };

/// A place in the tree that owns its children and its components.
///
/// Every node has a rectangle. Its two anchors are points of the parent's rectangle, (0, 0) bottom left to (1, 1) top
/// right; the node is as large as the span between them plus `SizeDelta`, and its pivot, which is its own origin,
/// stands at `AnchoredPosition` from them. By default anchors and pivot are central and the size is zero, so that a
/// node on the board is simply a point with a position.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    /// Null only for the root of the world and for a template's prototype.
    Node* Parent() const { return _parent; }
    /// Loop over `ChildrenSnapshot` instead if the loop destroys, adds or moves children.
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    std::vector<Ref<Node>> ChildrenSnapshot() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    Node& CreateChild(std::string name);
    void SetParent(Node& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsWithin(const Node& ancestor) const;
    /// The nearest descendant of that name; "Panel/Title" looks for each name below the one before.
    Ref<Node> Find(std::string_view path) const;

    /// The node, its components and all below it read as absent at once, and are freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return _active; }

    /// From the parent's origin.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// From the anchors. The same as the local position while they, and the parent's pivot, are central.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// In the world: logical canvas units from the centre of the screen, y up.
    Vec2 Position() const { return WorldMatrix().Origin; }
    void SetPosition(Vec2 position);
    /// Degrees counter-clockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const;
    const Affine& WorldMatrix() const {
        if (_moved) Place();
        return _worldMatrix;
    }
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const {
        if (_moved) Place();
        return _size;
    }
    void SetSize(Vec2 size);
    /// Makes the rectangle follow the parent's exactly.
    void Stretch();
    /// The rectangle round the node's own origin, and its bounds in the world.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    /// Multiplies the opacity of all that is drawn at and below this node.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// A node without a layer or an order of its own takes its parent's.
    const std::optional<SortingLayer>& OwnLayer() const { return _layer; }
    const std::optional<int>& OwnOrder() const { return _order; }
    void SetLayer(std::optional<SortingLayer> layer) { _layer = layer; }
    void SetOrder(std::optional<int> order) { _order = order; }
    Sorting EffectiveSorting() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The component is created, injected and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentHooks::Of<T>()));
    }
    /// These three find classes and interfaces alike, on inactive nodes too; the last two include this node.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (Ref<T> found = Ref<Component>(*component).As<T>()) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        for (const Ref<Component>& component : ComponentsBelow()) {
            if (Ref<T> found = component.As<T>()) all.push_back(found);
        }
        return all;
    }
    /// Every component at and below this node, parents first.
    std::vector<Ref<Component>> ComponentsBelow() const;

    /// The scope that the node was made in; moving the node does not change it. For installers and factories.
    Scope& GetScope() const;

private:
    friend class Component;
    friend class TemplateBuilder;
    friend class World;

    explicit Node(std::string name);
    Component& Attach(std::unique_ptr<Component> component, const ComponentHooks& hooks);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void PropagateActive();
    void CollectComponents(std::vector<Ref<Component>>& found) const;
    void DisposeScopes();
    void MarkTreeDestroyed();
    void Invalidate();
    void Place() const;
    Vec2 AnchorPoint() const;

    std::string _name;
    Node* _parent = nullptr;
    Ref<Scope> _scope;
    std::unique_ptr<Scope> _ownScope;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    Vec2 _anchoredPosition{0};
    Vec2 _scale{1};
    float _rotation = 0;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    float _alpha = 1;
    std::optional<SortingLayer> _layer;
    std::optional<int> _order;

    mutable Affine _worldMatrix;
    mutable Vec2 _size{0};
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
};

}  // namespace engine
