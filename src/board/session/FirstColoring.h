#pragma once

#include "board/session/SessionInfo.h"

namespace pawlora {

/// The colours in play in one attempt at a level. Random ones repeat from the seed and the level's number.
ColorMask DrawColorMask(const LevelDesign& design, int randomSeed);

/// Chooses the colours that the design leaves open, with few matches among them, and turns the colours of its chips
/// and blocks into those that the mask shows.
void ColorFirstBoard(LevelDesign& design, const ColorMask& mask, const LevelRule& rule);

}  // namespace pawlora
