#pragma once

namespace engine {
class Scope;
}

namespace pawlora {

/// Binds the TutorialController and the speech bubble for the whole run.
void InstallTutorials(engine::Scope& scope);

}  // namespace pawlora
