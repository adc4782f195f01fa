#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// What a scene's code will draw by the player's state, which its files cannot name: the scenery of the level that is
/// about to be played, its power-ups, the pets on show and the home's bar of coins and gems. Names of sprites and
/// templates, each asked of the function that its drawer asks too, so that their pages can be read while the screen
/// before it is up. Nothing for a page of the home that it does not open on.
std::optional<std::vector<std::string>> ForeseenDrawing(Scope& scope, const std::string& scene);

}  // namespace pawlora
