#pragma once

#include <memory>

#include "engine/platform/Audio.h"

namespace engine {

/// The default sound device, or silence on a machine that has none.
std::unique_ptr<Audio> OpenSdlAudio();

}  // namespace engine
