#pragma once

#include <optional>
#include <string>

#include "app/config/AppSettings.h"
#include "engine/scene/World.h"

namespace pawlora {

/// Binds the project-wide objects, starts them and opens the first scene. `language` stands in for the system's.
void StartGame(engine::World& world, const AppSettings& settings, std::optional<std::string> language);

}  // namespace pawlora
