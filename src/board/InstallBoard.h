#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// For the scope of a scene that holds the template "Board/Board". It binds `BoardController`,
/// `ControlAssistantEvents`, the anti-gravitation effects and the stars collector, and needs `LevelSource` and
/// `LevelRewards` to be bound.
void InstallBoard(engine::Scope& scope);

}  // namespace pawlora
