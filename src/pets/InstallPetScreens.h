/*
 * Declares the function that binds the pet screens into a scope.
 */
#pragma once

#include "engine/core/Scope.h"

namespace pawlora {

void InstallPetScreens(engine::Scope& scope);

}  // namespace pawlora
