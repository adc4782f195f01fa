#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// The top bar, the rate-us flow, and the windows of the chests and the shops.
void InstallMeta(engine::Scope& scope);

}  // namespace pawlora
