/*
 * Finds the topmost node under a point by walking the tree depth first. Each running component is
 * looked up by its class: a filter or mask can shut out the node with its whole subtree, and a
 * target or graphic can make the node a candidate. A later candidate replaces an earlier one
 * unless it sorts lower. The class lookup is a static map without a lock, so picking belongs on
 * one thread.
 */
#include "engine/input/Picking.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/input/PointerHandler.h"
#include "engine/render/Graphic.h"

namespace engine {
namespace {

/// What a class of component means to a touch. Found once for each class: the search runs every frame, and casting
/// every component down each time costs more than the rest of it.
struct Kinds {
    bool Filter = false;
    bool Mask = false;
    bool Target = false;
    bool Graphic = false;
};

const Kinds& KindsOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Kinds> known;
    const auto [found, isNew] = known.try_emplace(&typeid(component));
    if (isNew) {
        found->second = {.Filter = dynamic_cast<const ITouchFilter*>(&component) != nullptr,
                         .Mask = dynamic_cast<const Mask*>(&component) != nullptr,
                         .Target = dynamic_cast<const TouchTarget*>(&component) != nullptr,
                         .Graphic = dynamic_cast<const Graphic*>(&component) != nullptr};
    }
    return found->second;
}

// A filter decides alone: a component that is also a mask is then not tested against the mask's
// rectangle.
bool ShutsOut(const Component& component, const Kinds& kinds, Vec2 point) {
    if (kinds.Filter) return !dynamic_cast<const ITouchFilter&>(component).CatchesTouches();
    return kinds.Mask && !component.GetNode().WorldRect().Contains(point);
}

bool CatchesTouches(const Component& component, const Kinds& kinds) {
    if (kinds.Target) return static_cast<const TouchTarget&>(component).RaycastTarget;
    return kinds.Graphic && static_cast<const Graphic&>(component).IsRaycastTarget();
}

struct Search {
    Vec2 Point;
    Node* Top = nullptr;
    Sorting TopSorting;

    void Visit(Node& node, Sorting sorting) {
        if (!node.IsActiveSelf()) return;
        bool catches = false;
        for (const auto& component : node.Components()) {
            if (!component->IsRunning()) continue;
            const Kinds& kinds = KindsOf(*component);
            // Leaves the children unvisited too, even if an earlier component of this node already
            // catches touches.
            if (ShutsOut(*component, kinds, Point)) return;
            catches = catches || CatchesTouches(*component, kinds);
        }
        sorting = {node.OwnLayer().value_or(sorting.Layer), node.OwnOrder().value_or(sorting.Order)};
        // With equal sorting the later visit wins, so a child beats its parent.
        if (catches && (!Top || sorting >= TopSorting) && Covers(node, node.LocalRect(), Point)) {
            Top = &node;
            TopSorting = sorting;
        }
        // Children are visited even where the node itself doesn't cover the point, since they may
        // reach outside its rectangle.
        for (const auto& child : node.Children()) Visit(*child, sorting);
    }
};

}  // namespace

Node* PickTouchTarget(Node& root, Vec2 point) {
    Search search{point};
    search.Visit(root, root.EffectiveSorting());
    return search.Top;
}

}  // namespace engine
