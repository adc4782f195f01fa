#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// The catalogue of levels, the rewards and the chests, for the whole run.
void InstallMetaRules(engine::Scope& scope);

}  // namespace pawlora
