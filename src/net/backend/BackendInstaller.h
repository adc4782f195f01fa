#pragma once

namespace engine {
class Json;
class Scope;
}  // namespace engine

namespace pawlora {

/// Binds the REST clients, the account, the game-server connection and the gamestate's synchronisation. When the scope
/// starts they load the local save and the game's configuration, so bind this before anything that reads those.
/// `settings` is the whole settings document. A scope that has an IConnection already keeps it.
void InstallBackend(engine::Scope& scope, const engine::Json& settings);

}  // namespace pawlora
