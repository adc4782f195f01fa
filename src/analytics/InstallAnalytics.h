#pragma once

namespace engine {
class Json;
class Scope;
}  // namespace engine

namespace pawlora {

/// Binds the outside services, the analytics pipeline with this build type's trackers, the collectors that last for the
/// whole run, and the notifications. `settings` is the whole settings document.
void InstallAnalytics(engine::Scope& scope, const engine::Json& settings);

}  // namespace pawlora
