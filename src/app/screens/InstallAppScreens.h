#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Registers the settings window.
void InstallAppScreens(Scope& scope);

}  // namespace pawlora
