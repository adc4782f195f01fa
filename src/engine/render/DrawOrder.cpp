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
        const Role role = RoleOf(*component);
        hasGraphic |= role == Role::Graphic;
        if (role == Role::Mask) entry.Clip = entry.Clip.Intersection(node.WorldRect());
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
    return RoleOf(component) == Role::Graphic ? static_cast<const Graphic*>(&component) : nullptr;
}

DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    if (!component.IsRunning()) return Role::Other;
    const auto [known, isNew] = _roles.try_emplace(&typeid(component), Role::Other);
    if (isNew && dynamic_cast<const Graphic*>(&component)) known->second = Role::Graphic;
    if (isNew && dynamic_cast<const Mask*>(&component)) known->second = Role::Mask;
    return known->second;
}

}  // namespace engine
