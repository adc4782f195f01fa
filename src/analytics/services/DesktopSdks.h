#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// Binds the desktop's stand-ins for the outside analytics services. They only record their calls in the
/// ServiceJournal.
void InstallDesktopSdks(engine::Scope& scope);

}  // namespace pawlora
