/*
 * Walks a branch into a reused list with one entry for each node that has a graphic taken in. A
 * child gets its parent's entry by value, so alpha, clip, layer and order pass down without
 * reaching siblings. Only the frame's list is sorted afterwards; the others keep the order of the
 * walk. The static helpers that gather pages or make graphics ready collect into a list of their
 * own.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/render/Graphic.h"

namespace engine {

namespace {

/// Faded out or scaled to nothing, and a component above knows that it will not bring it in.
bool StaysHidden(const Node& part) {
    // The part's own components are not asked. One refusal from above is enough, and without any
    // the part is taken in.
    for (const Node* above = part.Parent(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            if (!component->MayBringIn(part)) return true;
        }
    }
    return false;
}

}  // namespace

std::span<const DrawOrder::Entry> DrawOrder::CollectVisible(Node& root) {
    _entries.clear();
    Visit<Parts::Drawn>(root, {.Clip = root.WorldRect()});
    // The tree index makes this stable without the buffer that std::stable_sort allocates.
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
        // Depth outranks order: order 9 at depth 0 lies behind order 0 at depth 1.
        if (a.Place.Layer.Depth != b.Place.Layer.Depth) return a.Place.Layer.Depth < b.Place.Layer.Depth;
        return a.Place.Order != b.Place.Order ? a.Place.Order < b.Place.Order : a.TreeIndex < b.TreeIndex;
    });
    return _entries;
}

std::span<const DrawOrder::Entry> DrawOrder::Collect(Node& branch, Parts parts, const Rect& clip) {
    _entries.clear();
    switch (parts) {
        case Parts::Drawn: Visit<Parts::Drawn>(branch, {.Clip = clip}); break;
        case Parts::Showing: Visit<Parts::Showing>(branch, {}); break;
        case Parts::MayShow: Visit<Parts::MayShow>(branch, {}); break;
    }
    return _entries;
}

// One walk for every use, made for each kind of parts at compile time: the frame's own walk tests nothing that only
// the others need.
template <DrawOrder::Parts parts>
void DrawOrder::Visit(Node& node, Entry entry) {
    constexpr bool drawn = parts == Parts::Drawn;
    if ((drawn && !node.IsActive()) || node.IsDestroyed()) return;
    entry.Alpha *= node.Alpha();
    // The frame judges by the product with the ancestors, the other parts by the node's own alpha,
    // since a faded parent that may come back must not hide its children.
    const bool hidden = (drawn ? entry.Alpha : node.Alpha()) <= 0 || node.Scale().x == 0 || node.Scale().y == 0;
    if (hidden && (drawn || StaysHidden(node))) return;
    entry.Place = {node.OwnLayer().value_or(entry.Place.Layer), node.OwnOrder().value_or(entry.Place.Order)};

    bool hasGraphic = false;
    for (const auto& component : node.Components()) {
        if (drawn && !component->IsRunning()) continue;
        hasGraphic |= component->GetDrawRole() == Component::DrawRole::Graphic;
        // The clip is narrowed before the entry is stored, so a mask also clips the graphics of
        // its own node, wherever it stands among the components.
        if (drawn && component->GetDrawRole() == Component::DrawRole::Mask)
            entry.Clip = entry.Clip.Intersection(node.WorldRect());
    }
    if (drawn && entry.Clip.IsEmpty()) return;
    if (hasGraphic) {
        entry.Owner = &node;
        entry.TreeIndex = static_cast<int>(_entries.size());
        _entries.push_back(entry);
    }
    for (const auto& child : node.Children()) {
        // Asked of the children and not of the node itself, so that a branch whose top is switched
        // off is still walked.
        if (parts == Parts::Showing && !child->IsActiveSelf()) continue;
        Visit<parts>(*child, entry);
    }
}

const Graphic* DrawOrder::AsGraphic(const Component& component) {
    const bool draws = component.IsRunning() && component.GetDrawRole() == Component::DrawRole::Graphic;
    // The cast rests on the role alone, so a component that is no Graphic must not have this role.
    return draws ? static_cast<const Graphic*>(&component) : nullptr;
}

std::vector<TexturePage*> DrawOrder::PagesDrawnIn(Node& branch, const Rect& clip) {
    const auto touches = [](const Rect& area, const Rect& clip) {
        // Edges that only meet count: an area that ends at 10 touches a clip that starts at 10.
        return area.Max.x >= clip.Min.x && area.Min.x <= clip.Max.x && area.Max.y >= clip.Min.y &&
               area.Min.y <= clip.Max.y;
    };
    std::vector<TexturePage*> pages;
    DrawOrder order;
    for (const Entry& entry : order.Collect(branch, Parts::Drawn, clip)) {
        for (const auto& component : entry.Owner->Components()) {
            const Graphic* graphic = AsGraphic(*component);
            if (graphic && touches(entry.Owner->WorldMatrix().Bounds(graphic->Bounds()), entry.Clip))
                graphic->AddPages(pages);
        }
    }
    return pages;
}

std::vector<TexturePage*> DrawOrder::PagesShownIn(Node& branch, Parts parts) {
    std::vector<TexturePage*> pages;
    DrawOrder order;
    const auto add = [&](Parts taken) {
        for (const Entry& entry : order.Collect(branch, taken)) {
            for (const auto& component : entry.Owner->Components()) {
                if (component->GetDrawRole() == Component::DrawRole::Graphic)
                    static_cast<const Graphic&>(*component).AddPages(pages);
            }
        }
    };
    add(Parts::Showing);
    // Collecting again overwrites the first list, which is used up by now. The second walk meets
    // the showing parts once more, so AddPages has to skip pages already listed to keep them
    // single.
    if (parts == Parts::MayShow) add(Parts::MayShow);
    return pages;
}

bool DrawOrder::MakeReadyWhatIsShownIn(Node& branch, float pixelsPerUnit) {
    bool isReady = true;
    DrawOrder order;
    for (const Entry& entry : order.Collect(branch, Parts::Showing)) {
        for (const auto& component : entry.Owner->Components()) {
            // No early way out: after one graphic that is not ready the rest are still asked.
            if (component->GetDrawRole() == Component::DrawRole::Graphic)
                isReady &= static_cast<const Graphic&>(*component).MakeReady(pixelsPerUnit);
        }
    }
    return isReady;
}

}  // namespace engine
