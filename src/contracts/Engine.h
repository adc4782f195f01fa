#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Observable.h"
#include "engine/core/PerRun.h"
#include "engine/core/SignalBus.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

/// The game is written in the engine's vocabulary.
namespace pawlora {
using namespace engine;
}
