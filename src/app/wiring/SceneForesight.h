#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// What a scene will draw by the player's state, which its files cannot name: the scenery of the level that is about
/// to be played, its power-ups, and the pets on show. Names of sprites and templates, so that their pages can be read
/// while the screen before it is up. Nothing for a page of the home that it does not open on.
std::optional<std::vector<std::string>> ForeseenDrawing(Scope& scope, const std::string& scene);

}  // namespace pawlora
