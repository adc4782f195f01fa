/*
 * Binds the top bar and rate-us services into the given scope, then registers how each window type
 * is opened, either from a template or through a function.
 */
#include "meta/InstallMeta.h"

#include "app/windows/WindowRegistry.h"
#include "engine/storage/StoredSettings.h"
#include "meta/rateus/CheckRateUsWindowConditionsCommand.h"
#include "meta/rateus/RateUsHistory.h"
#include "meta/shop/ProxyShopController.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

void InstallMeta(Scope& scope) {
    InstallTopBar(scope);
    scope.Bind<RateUsHistory>();
    // Nothing here asks for this command, so NonLazy has it created without a request.
    scope.Bind<CheckRateUsWindowConditionsCommand>().NonLazy();

    // The registry is resolved and not bound here, so it must be available to this scope before
    // the call.
    auto& windows = scope.Resolve<WindowRegistry>();
    windows.Add(WindowType::CHEST_WINDOW, TemplateRef("Chests/StarChestWindow"));
    windows.Add(WindowType::ANIMAL_CHEST_WINDOW, TemplateRef("Chests/AnimalChestWindow"));
    windows.Add(WindowType::PROXY_SHOP_WINDOW, &ProxyShopController::Open);
    windows.Add(WindowType::RATE_US_WINDOW, TemplateRef("Home/RateUsWindow"));
    windows.Add(WindowType::NO_MORE_SEGMENT, TemplateRef("Home/NoMoreSegmentWindow"));
}

}  // namespace pawlora
