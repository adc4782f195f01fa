#pragma once

#include <compare>
#include <string_view>

namespace engine {

/// One of the layers that resources/SortingLayers.txt lists from back to front. The default is the layer "Default".
struct SortingLayer {
    int Depth = 0;

    /// Throws for a name that is not listed.
    static SortingLayer Named(std::string_view name);
    auto operator<=>(const SortingLayer&) const = default;
};

/// Things are drawn by layer, then by order, then as they stand in the tree.
struct Sorting {
    SortingLayer Layer;
    int Order = 0;

    auto operator<=>(const Sorting&) const = default;
};

void ParseField(std::string_view text, SortingLayer& layer);

}  // namespace engine
