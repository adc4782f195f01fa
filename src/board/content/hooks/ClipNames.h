#pragma once

#include <string>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// The names that the code on a node plays clips by, sorted: what its template may give a clip to.
std::vector<std::string> GetClipNames(const Node& node);
/// The same for its sounds.
std::vector<std::string> GetSoundNames(const Node& node);

}  // namespace pawlora
