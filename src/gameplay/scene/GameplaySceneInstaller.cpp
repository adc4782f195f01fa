/*
 * Binds the board, the sounds, the panels and the signal commands into the scene's scope. Describe
 * has to fill in the fields before InstallBindings runs, because the panels controller is
 * dereferenced there.
 */
#include "gameplay/scene/GameplaySceneInstaller.h"

#include "analytics/collectors/GameplayAnalyticsCollector.h"
#include "board/InstallBoard.h"
#include "gameplay/scene/Background.h"
#include "gameplay/scene/PowerUpsCommands.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {

static const RegisterComponent<GameplaySceneInstaller> registerSceneInstaller{"GameplaySceneInstaller"};

void GameplaySceneInstaller::Describe(Fields& fields) {
    fields("music", _gameplaySounds.GameplayMusic);
    fields("panelsController", _panelsController);
    _panelFactorySettings.Describe(fields);
}

void GameplaySceneInstaller::InstallBindings(Scope& scope) {
    InstallBoard(scope);
    scope.BindValue(_gameplaySounds);
    scope.BindValue(_panelFactorySettings);
    scope.Bind<GameplayPanelFactory>();
    scope.BindInstance(*_panelsController);
    // This controller and the two commands below work through signals they subscribe to in their
    // constructors, so they must exist without anyone asking for them.
    scope.Bind<PetEvolveController>().NonLazy();
    scope.Bind<GameplayAnalyticsCollector>();
    scope.Bind<ActivatePowerUpsCommand>().NonLazy();
    scope.Bind<DeactivatePowerUpsCommand>().NonLazy();
}

}  // namespace pawlora
