#pragma once

#include <functional>
#include <string_view>

#include "contracts/Engine.h"
#include "engine/render/Graphic.h"

namespace pawlora {

namespace UIHelper {

/// Shows or hides by scale alone: the node stays active.
inline void ActivateWithScale(Node& node, bool active) {
    node.SetScale(active ? 1.0f : 0.0f);
}

/// A callback for a sequence.
inline std::function<void()> Activate(Ref<Node> node) {
    return [node] {
        if (node) node->SetActive(true);
    };
}

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

}  // namespace UIHelper

namespace SceneObjectUtils {

/// Where the middle of the node's rectangle is on screen, wherever its pivot lies.
inline Vec2 GetTranslatedPosition(const Node& target) {
    return target.ToWorld(target.LocalRect().Center());
}

}  // namespace SceneObjectUtils

namespace SortingLayerOperation {

/// The default layer for an unknown name.
inline SortingLayer GetSortingLayerIdByName(std::string_view name) {
    try {
        return SortingLayer::Named(name);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace SortingLayerOperation

}  // namespace pawlora
