#include "engine/render/DrawOrder.h"

#include "engine/render/Graphic.h"

namespace engine {

std::span<const DrawOrder::Entry> DrawOrder::CollectVisible(Node& root) {
    _entries.clear();
    Visit(root, {.Clip = root.WorldRect()});
    // The tree index makes this stable without the buffer that std::stable_sort allocates.
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
        if (a.Place.Layer.Depth != b.Place.Layer.Depth) return a.Place.Layer.Depth < b.Place.Layer.Depth;
        return a.Place.Order != b.Place.Order ? a.Place.Order < b.Place.Order : a.TreeIndex < b.TreeIndex;
    });
    return _entries;
}

void DrawOrder::Visit(Node& node, Entry entry) {
    if (!node.IsActive() || node.IsDestroyed()) return;
    entry.Alpha *= node.Alpha();
    if (entry.Alpha <= 0 || node.Scale().x == 0 || node.Scale().y == 0) return;
    entry.Place = {node.OwnLayer().value_or(entry.Place.Layer), node.OwnOrder().value_or(entry.Place.Order)};

    bool hasGraphic = false;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        hasGraphic |= component->GetDrawRole() == Component::DrawRole::Graphic;
        if (component->GetDrawRole() == Component::DrawRole::Mask)
            entry.Clip = entry.Clip.Intersection(node.WorldRect());
    }
    if (entry.Clip.IsEmpty()) return;
    if (hasGraphic) {
        entry.Owner = &node;
        entry.TreeIndex = static_cast<int>(_entries.size());
        _entries.push_back(entry);
    }
    for (const auto& child : node.Children()) Visit(*child, entry);
}

const Graphic* DrawOrder::AsGraphic(const Component& component) {
    const bool draws = component.IsRunning() && component.GetDrawRole() == Component::DrawRole::Graphic;
    return draws ? static_cast<const Graphic*>(&component) : nullptr;
}

}  // namespace engine
