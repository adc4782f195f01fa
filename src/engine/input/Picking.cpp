#include "engine/input/Picking.h"

#include "engine/input/PointerHandler.h"
#include "engine/render/Graphic.h"

namespace engine {
namespace {

bool ShutsOut(const Component& component, Vec2 point) {
    if (const auto* filter = dynamic_cast<const ITouchFilter*>(&component)) return !filter->CatchesTouches();
    return dynamic_cast<const Mask*>(&component) && !component.GetNode().WorldRect().Contains(point);
}

bool CatchesTouches(const Component& component) {
    if (const auto* target = dynamic_cast<const TouchTarget*>(&component)) return target->RaycastTarget;
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->IsRaycastTarget();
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
            if (ShutsOut(*component, Point)) return;
            catches = catches || CatchesTouches(*component);
        }
        sorting = {node.OwnLayer().value_or(sorting.Layer), node.OwnOrder().value_or(sorting.Order)};
        if (catches && (!Top || sorting >= TopSorting) && Covers(node, node.LocalRect(), Point)) {
            Top = &node;
            TopSorting = sorting;
        }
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
