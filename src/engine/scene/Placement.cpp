/*
 * Turns the placement attributes of a node into the anchors, pivot, size and position that the
 * node stores. Everything is first read into locals that already hold the defaults, then margins
 * are folded into size and position, and only then is the node set. Anchor, pivot and margin share
 * one corner parser.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Fields.h"

namespace engine {

namespace {

struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
};

struct Margin {
    Vec2 BottomLeft{0};
    Vec2 TopRight{0};
};

// One number, a pair or two pairs, as two pairs.
void ParseCorners(std::string_view text, Vec2& first, Vec2& second) {
    const auto words = Words(text);
    // Four words are two corners, x before y: "0 0.5 1 0.5" gives (0, 0.5) and (1, 0.5).
    if (words.size() != 4) {
        ParseField(text, first);
        second = first;
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        ParseField(words[axis], first[axis]);
        ParseField(words[axis + 2], second[axis]);
    }
}

void ParseField(std::string_view text, Anchors& anchors) {
    static const std::map<std::string_view, std::string_view> Named{
        {"center", "0.5 0.5"},   {"left", "0 0.5"},          {"right", "1 0.5"},        {"top", "0.5 1"},
        {"bottom", "0.5 0"},     {"top-left", "0 1"},        {"top-right", "1 1"},      {"bottom-left", "0 0"},
        {"bottom-right", "1 0"}, {"fill", "0 0 1 1"},        {"fill-x", "0 0.5 1 0.5"}, {"fill-y", "0.5 0 0.5 1"},
        {"fill-top", "0 1 1 1"}, {"fill-bottom", "0 0 1 0"}, {"fill-left", "0 0 0 1"},  {"fill-right", "1 0 1 1"},
    };
    const auto named = Named.find(text);
    ParseCorners(named == Named.end() ? text : named->second, anchors.Min, anchors.Max);
}

void ParseField(std::string_view text, Margin& margin) {
    ParseCorners(text, margin.BottomLeft, margin.TopRight);
}

}  // namespace

void ReadPlacement(Fields& fields, Node& node) {
    Vec2 position{0}, scale{1}, size{0};
    float rotation = 0, alpha = 1;
    // The pivot is read as anchors so that names such as "top-left" work for it too; only its Min
    // is used.
    Anchors anchors, pivot;
    Margin margin;
    std::optional<SortingLayer> layer;
    std::optional<int> order;
    fields("at", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("size", size);
    fields("anchor", anchors);
    fields("pivot", pivot);
    fields("margin", margin);
    fields("alpha", alpha);
    fields("layer", layer);
    fields("order", order);

    for (int axis = 0; axis < 2; ++axis) {
        // Margins count only on an axis where the anchors lie apart. With 10 left, 30 right and a
        // central pivot, the size changes by -40 and the position by -10, halfway between 10 and
        // -30.
        if (anchors.Min[axis] == anchors.Max[axis]) continue;
        size[axis] -= margin.BottomLeft[axis] + margin.TopRight[axis];
        position[axis] += Lerp(margin.BottomLeft[axis], -margin.TopRight[axis], pivot.Min[axis]);
    }
    node.SetAnchors(anchors.Min, anchors.Max);
    node.SetPivot(pivot.Min);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    node.SetRotation(rotation);
    node.SetScale(scale);
    node.SetAlpha(alpha);
    node.SetLayer(layer);
    node.SetOrder(order);
}

}  // namespace engine
