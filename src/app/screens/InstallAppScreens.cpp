/*
 * Binds the settings window type to its template in the scope's window registry.
 */
#include "app/screens/InstallAppScreens.h"

#include "app/windows/WindowRegistry.h"

namespace pawlora {

void InstallAppScreens(Scope& scope) {
    scope.Resolve<WindowRegistry>().Add(WindowType::SETTINGS_WINDOW, TemplateRef("Windows/SettingsWindow"));
}

}  // namespace pawlora
