/*
 * Binds the count provider and the badge logic that takes it in its constructor, then registers
 * the detail and evolve windows, each with the function that creates it. The scope must already be
 * able to resolve WindowRegistry.
 */
#include "pets/InstallPetScreens.h"

#include "app/windows/WindowRegistry.h"
#include "pets/album/NotificationBadge.h"
#include "pets/details/PetDetailedWindowController.h"
#include "pets/evolve/EvolveWindow.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {

void InstallPetScreens(Scope& scope) {
    scope.Bind<StageUpNotificationProvider>();
    scope.Bind<CollectionNotificationLogic>();

    auto& windows = scope.Resolve<WindowRegistry>();
    windows.Add(WindowType::PET_DETAILED_WINDOW, &PetDetailedWindowController::Create);
    windows.Add(WindowType::EVOLVE_WINDOW, &EvolveWindow::Create);
}

}  // namespace pawlora
