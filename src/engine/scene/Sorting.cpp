/*
 * Turns layer names into depths that can be compared, from a list read once per run.
 */
#include "engine/scene/Sorting.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace engine {

namespace {

struct LayerNames {
    std::string Text = Resources::TryRead("SortingLayers.txt").value_or("Default");
    // Text must be declared first, since this is initialised from it.
    std::vector<std::string_view> BackToFront = Words(Text);
};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto& names = PerRun<LayerNames>().BackToFront;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("no sorting layer is called " + std::string(name));
    // Depth counts from "Default": in the list "Back Default Front", Back is -1 and Front is 1.
    return {static_cast<int>(found - std::ranges::find(names, "Default"))};
}

void ParseField(std::string_view text, SortingLayer& layer) {
    layer = SortingLayer::Named(text);
}

}  // namespace engine
