#pragma once

#include <optional>
#include <string>

#include "app/config/AppSettings.h"
#include "engine/scene/World.h"

namespace pawlora {

/// Makes everything that lasts for the whole run and opens the first screen. The world must have the platform's ports
/// and the two stores already. Without a language the system's decides.
void StartGame(engine::World& world, const AppSettings& settings, const std::optional<std::string>& language = {});

}  // namespace pawlora
