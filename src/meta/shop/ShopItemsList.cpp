/*
 * Spawns a list of offers from a template and wires in the logic that sells them. The creation
 * parameters are bound into the new list's scope, and InstallBindings reads them back to choose
 * between selling for real money and selling for gems. The chosen logic arrives through Construct,
 * and the tap queries read its state, so they must not be called before that.
 */
#include "meta/shop/ShopItemsList.h"

#include "app/config/GameConfigModel.h"
#include "meta/shop/ShopItemsListForGems.h"
#include "meta/shop/ShopWindowsManager.h"
#include "meta/topbar/TopBarPanelController.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<ShopItemsList> registerShopItemsList{"ShopItemsList"};

Ref<ShopItemsList> ShopItemsList::Create(Node& parent, const ShopListCreationParameters& parameters) {
    return CreateForProxy(parent, {.ShopListParameters = parameters});
}

Ref<ShopItemsList> ShopItemsList::CreateForProxy(Node& parent, const ProxyCreationParameters& parameters) {
    const Spawn spawn{.Bindings = [&](Scope& scope) { scope.BindValue(parameters); }};
    return TemplateRef("Shop/ItemsList").Instantiate<ShopItemsList>(parent, spawn);
}

bool ShopItemsList::TakeButtonInteraction() {
    // Reading clears the flag, so several taps between two calls are reported once. The last
    // clicked item stays.
    return std::exchange(_logic->WasInteractionWithButton, false);
}

const std::optional<ShopItemBaseData>& ShopItemsList::GetLastClickedItem() const {
    return _logic->LastClickedItem;
}

void ShopItemsList::Describe(Fields& fields) {
    fields("view", _view);
}

void ShopItemsList::InstallBindings(Scope& scope) {
    scope.BindInstance(*_view);
    if (scope.Resolve<ProxyCreationParameters>().ShopListParameters.ItemType == ShopItemType::Gem) {
        scope.Bind<ShopItemsListForRealMoney>().As<ShopItemsListBase>();
    } else {
        scope.Bind<ShopWindowsManager>();
        scope.Bind<ShopItemsListForGems>().As<ShopItemsListBase>();
    }
}

}  // namespace pawlora
