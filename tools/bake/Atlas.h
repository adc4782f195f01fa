#pragma once

#include "Oven.h"
#include "Sheets.h"

namespace bake {

/// A job for each art folder, each backdrop and each of the desktop's icons.
std::vector<Job> AtlasJobs(const std::vector<Sprite>& sprites);

}  // namespace bake
