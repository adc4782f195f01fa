#pragma once

#include "Oven.h"

namespace bake {

/// A job for each recipe in the XML files below `folder`, as docs/art.md describes them.
std::vector<Job> SoundJobs(const Path& folder);

}  // namespace bake
