#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The node that a touch at this world position lands on: the last drawn one that catches touches there, or null.
Node* PickTouchTarget(Node& root, Vec2 point);

}  // namespace engine
