#pragma once

#include "Oven.h"
#include "Sheets.h"

namespace bake {

/// A job for each art folder, each backdrop and the application icon.
std::vector<Job> AtlasJobs(const std::vector<Sprite>& sprites);

}  // namespace bake
