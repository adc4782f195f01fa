#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box by which a world object can be found under a point. Colliders play no part in the routing of UI touches.
class Collider final : public Component {
public:
    /// The topmost node with a running collider at that world position, or null.
    static Node* At(Vec2 point);

    /// Round the node's origin. Zero stands for the node's own rectangle.
    Vec2 Size{0};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Contains(Vec2 point) const;
};

}  // namespace engine
