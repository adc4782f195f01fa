#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace pawlora {

struct ShowFloatingTextSignal {
    std::string Text{};        ///< A localisation key.
    engine::Vec2 Position{0};  ///< In the world.
};

struct HideFloatingTextSignal {};

}  // namespace pawlora
