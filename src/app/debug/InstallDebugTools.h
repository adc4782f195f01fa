#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Binds `DebugOptions` and makes the console and the panels. A production build gets none of it.
void InstallDebugTools(Scope& scope);

}  // namespace pawlora
