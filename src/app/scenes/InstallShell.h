#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// `FadeManager` and `UIGroupManager`, which everything with a `UIGroupMember` needs.
void InstallFading(Scope& scope);

/// The window layer, the dialogs, the back key and the two things that cover the screen to hold the input.
void InstallWindows(Scope& scope);

/// Both of those, with sound, the looks of texts and what outlasts a change of scene.
void InstallShell(Scope& scope);

}  // namespace pawlora
