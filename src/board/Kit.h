#pragma once

#include "board/kit/area.h"

/// The kit's names are the board's everyday vocabulary.
namespace pawlora {
using namespace Morvik::GameCore;
}
