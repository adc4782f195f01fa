#pragma once

#include <string>
#include <string_view>

namespace pawlora {

/// Turns a level sketch, the text form of docs/levels.md, into the XML of a level design.
/// Throws with the line and the reason when the sketch is malformed.
std::string BakeLevel(std::string_view sketch);

}  // namespace pawlora
