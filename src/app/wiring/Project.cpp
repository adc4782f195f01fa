#include "app/wiring/Project.h"

#include "analytics/InstallAnalytics.h"
#include "app/config/ABTestManager.h"
#include "app/config/BuildTypeHelper.h"
#include "app/config/GameConfigManager.h"
#include "app/config/PawloraAppDataUtility.h"
#include "app/debug/InstallDebugTools.h"
#include "app/localisation/LocalizationManager.h"
#include "app/scenes/InstallShell.h"
#include "app/scenes/ProjectScene.h"
#include "app/screens/InstallAppScreens.h"
#include "app/wiring/ProjectSceneSwitchCommand.h"
#include "app/wiring/SceneForesight.h"
#include "board/kit/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Video.h"
#include "engine/scene/Scenes.h"
#include "gameplay/InstallGameplay.h"
#include "gameplay/tutorials/InstallTutorials.h"
#include "meta/InstallMeta.h"
#include "meta/rules/InstallMetaRules.h"
#include "net/backend/BackendInstaller.h"
#include "net/rest/AccountManager.h"
#include "net/social/FacebookManager.h"
#include "pets/InstallPetScreens.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/GamestateModel.h"

namespace pawlora {

namespace {

void InstallConfiguration(Scope& scope, const AppSettings& settings) {
    scope.BindValue(settings);
    scope.BindValue(settings.Links);
    scope.BindValue(settings.Attribution);
    scope.BindValue(settings.SecondAnalytics);
    scope.BindValue(settings.AdMediation);

    scope.Bind<GameConfigModel>();
    scope.Bind<GameConfigManager>();
    scope.Bind<ABTestManager>();
    // An account whose id is not a number plays offline, and its events go without one.
    scope.Bind<PawloraAppDataUtility>([&scope] { return scope.Resolve<AccountManager>().ReadUserId().value_or(0); });
}

}  // namespace

void StartGame(World& world, const AppSettings& settings, const std::optional<std::string>& language) {
    BuildTypeHelper::SetBuildType(settings.BuildType);
    if (language) LocalizationManager::SetCurrentLanguage(*language);

    // Services start in the order in which they are installed.
    Scope& scope = world.ProjectScope();
    InstallConfiguration(scope, settings);
    InstallPlayerState(scope);
    InstallBackend(scope, settings.Document);
    InstallShell(scope);
    InstallPetRules(scope);
    InstallMetaRules(scope);
    InstallAnalytics(scope, settings.Document);
    InstallSocialLogin(scope);
    InstallTutorials(scope);
    InstallGameplay(scope);
    InstallPetScreens(scope);
    InstallMeta(scope);
    InstallAppScreens(scope);
    scope.Bind<ProjectSceneSwitchCommand>().NonLazy();
    InstallDebugTools(scope);
    scope.Start();

    world.GetScenes().SetForesight([&world, &scope](const std::string& scene) {
        // The board's pieces are copied from prototypes that take milliseconds to make, too many for the frame that
        // opens the board, or for any one frame: they are made while the screen before it shows, a few a frame from
        // the frame after the one that reads the board ahead.
        if (scene == ProjectScene::GAMEPLAY.Name) world.OnNextFrame(&Morvik::GameCore::Content::Prepare);
        return ForeseenDrawing(scope, scene);
    });
    world.GetScenes().Load(ProjectScene::FIRST_LOADING.Name);
}

}  // namespace pawlora
