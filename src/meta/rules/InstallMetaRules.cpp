/*
 * Binds configuration read from XML files together with the classes that take it as constructor
 * arguments. Both kinds of chest go through one template, which reads prices and contents from a
 * single file. The classes ask for these values by type, so each kind of chest has types of its
 * own.
 */
#include "meta/rules/InstallMetaRules.h"

#include "meta/rules/RewardsManager.h"
#include "meta/rules/chests/ChestContentResourceUpdate.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/rules/levels/PlayLevelCommand.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {

namespace {

// Costs and Factory::Settings must differ between the two calls: StarChestCurrencyNeedToOpen takes
// StarChestCurrencyData and its animal counterpart AnimalChestCurrencyData, although both hold the
// same kind of rows.
template <class Costs, class Factory>
void InstallChest(Scope& scope, std::string_view file) {
    Costs costs;
    typename Factory::Settings contents;
    ReadData(file, [&](Fields& fields) {
        fields("cost", costs.ChestsCurrencyData);
        fields("chest", contents.ChestContents);
    });
    scope.BindValue(costs);
    scope.BindValue(contents);
    scope.Bind<Factory>();
}

}  // namespace

void InstallMetaRules(Scope& scope) {
    scope.BindValue(LoadData<MapData>("Config/Map.xml"));
    scope.Bind<PawloraLevelDataUtility>().As<LevelSource>();
    scope.Bind<LevelInfoContentManager>();
    scope.Bind<PreGameplayHelper>();
    scope.Bind<PlayLevelCommand>().NonLazy();
    scope.Bind<RewardsManager>().As<LevelRewards>();

    scope.BindValue(LoadData<ChestItemData::ChestItemTypeDefinition>("Config/ItemTypes.xml"));
    InstallChest<StarChestCurrencyData, StarChestContentFactory>(scope, "Config/StarChests.xml");
    InstallChest<AnimalChestCurrencyData, AnimalChestContentFactory>(scope, "Config/AnimalChests.xml");
    scope.Bind<StarChestCurrencyNeedToOpen>();
    scope.Bind<AnimalChestCurrencyNeedToOpen>();
    scope.Bind<ChestContentResourceUpdate>();
}

}  // namespace pawlora
