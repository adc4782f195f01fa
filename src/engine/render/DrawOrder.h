#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Graphic;

/// The active nodes from back to front: by layer, then order, then as they stand in the tree. Picking a touch target
/// ranks by the same rule, so what is drawn on top is what a touch reaches. Keep one: collecting again allocates
/// nothing.
class DrawOrder {
public:
    struct Entry {
        Node* Owner = nullptr;
        float Alpha = 1;  ///< The node's own, times its ancestors'.
        Rect Clip;        ///< What the screen and the masks above leave, in the world.
        Sorting Place;
        int TreeIndex = 0;
    };

    /// The nodes with a graphic that can be seen. The result is good until the tree changes.
    std::span<const Entry> CollectVisible(Node& root);

    /// The component as a graphic if it is a running one, else null. Much quicker than a dynamic_cast.
    static const Graphic* AsGraphic(const Component& component);

private:
    void Visit(Node& node, Entry entry);

    std::vector<Entry> _entries;
};

}  // namespace engine
