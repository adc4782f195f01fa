/*
 * Removes its own node if it is switched off or the build is a production one, and otherwise makes
 * its button show the console.
 */
#include "app/debug/LevelDebugPanel.h"

#include "app/config/BuildTypeHelper.h"
#include "app/debug/DebugConsole.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<LevelDebugPanel> registerLevelDebugPanel{"LevelDebugPanel"};

void LevelDebugPanel::Describe(Fields& fields) {
    fields("button", _editorDebugButton);
    fields("console", _console);
    fields("showDebug", _showDebug);
}

void LevelDebugPanel::Start() {
    // Leaves before the subscription below, so a removed panel does not listen to its button.
    if (!_showDebug || BuildTypeHelper::IsProduction()) return GetNode().Destroy();
    _editorDebugButton->Clicked.Subscribe(*this, [this] { _console->Show(); });
}

}  // namespace pawlora
