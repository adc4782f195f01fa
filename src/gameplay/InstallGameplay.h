#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// What gameplay needs for the whole run: the power-up panels, the level's windows and the board's events as signals.
void InstallGameplay(engine::Scope& scope);

}  // namespace pawlora
