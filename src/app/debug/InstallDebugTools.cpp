/*
 * Registers the debug controller, the chip spawner, the options and the console in the given
 * scope, or leaves the scope untouched in a production build.
 */
#include "app/debug/InstallDebugTools.h"

#include "analytics/notifications/NotificationOSController.h"
#include "app/audio/AudioAssistant.h"
#include "app/config/BuildTypeHelper.h"
#include "app/config/GameConfigModel.h"
#include "app/debug/DebugChipSpawner.h"
#include "app/debug/DebugConsole.h"
#include "app/debug/DebugController.h"
#include "app/scenes/ObjectDisposer.h"
#include "engine/scene/World.h"
#include "meta/rules/levels/MapData.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "net/social/FacebookManager.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

void InstallDebugTools(Scope& scope) {
    if (BuildTypeHelper::IsProduction()) return;
    scope.Bind<DebugController>();
    scope.Bind<DebugChipSpawner>();
    // The controller is asked for only when options are made, not while the bindings are still
    // being set up.
    scope.BindFactory<DebugOptions>([] { return std::make_unique<DebugOptions>(DebugController::GetInstance()); });
    // The console is found inside a fresh instance of the template under the world's root, so that
    // template must contain one.
    scope
        .BindGetter<DebugConsole>([]() -> DebugConsole& {
            return *TemplateRef("Debug/Tools").Instantiate(World::Current().Root()).GetInChildren<DebugConsole>();
        })
        .NonLazy();
}

}  // namespace pawlora
