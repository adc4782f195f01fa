/*
 * Small stateless helpers that read and apply field values, build display text, and reset or list
 * scene nodes.
 */
#include "board/kit/Utils.h"

#include <fmt/args.h>

#include "engine/scene/Fields.h"

namespace Morvik::GameCore {

using namespace engine;

void ParseField(std::string_view text, FloatRange& range) {
    Vec2 ends;
    engine::ParseField(text, ends);
    // The ends stay as written, unsorted, so min may exceed max.
    range = {ends.x, ends.y};
}

void SortingLayerAndOrder::Describe(Fields& fields) {
    fields("layer", layerID);
    fields("order", order);
}

void SortingLayerAndOrder::ApplyTo(Node& node) const {
    node.SetLayer(layerID);
    node.SetOrder(order);
}

std::string Utils::FormatText(std::string_view format, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(argument);
    return fmt::vformat(format, store);
}

// The suffix is looked for in what the prefix leaves. With prefix "Box", suffix "Item" and
// spacing, "BoxRedBombItem" becomes "RedBomb" and then "Red Bomb".
std::string Utils::NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool spaced) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    std::string result;
    for (const char letter : name) {
        // Nothing goes before the first letter, but adjacent capitals are all parted: "TNT"
        // becomes "T N T".
        if (spaced && !result.empty() && letter >= 'A' && letter <= 'Z') result += ' ';
        result += letter;
    }
    return result;
}

void Utils::Reset(Node& node) {
    node.SetLocalPosition({0, 0});
    node.SetRotation(0);
    node.SetScale(1);
}

std::vector<Node*> Utils::AllChild(const Node& node, bool all) {
    std::vector<Node*> found;
    for (const auto& child : node.Children()) {
        found.push_back(child.get());
        // A child's whole subtree comes before its next sibling, so the order is depth first.
        if (all) std::ranges::copy(AllChild(*child), std::back_inserter(found));
    }
    return found;
}

std::vector<Node*> Utils::AndAllChild(Node& node, bool all) {
    std::vector<Node*> found = AllChild(node, all);
    found.insert(found.begin(), &node);
    return found;
}

}  // namespace Morvik::GameCore
