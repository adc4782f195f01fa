#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// A still copy of the images that are shown at and below `source`, made as a child of `parent` and standing on it.
Node& CreateSnapshot(const Node& source, Node& parent);

}  // namespace pawlora
