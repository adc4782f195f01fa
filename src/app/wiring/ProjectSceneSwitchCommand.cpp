/*
 * Turns requests to open the lobby, the map or a chapter's level into a scene load. The
 * constructor subscribes a handler for each signal. A handler first records the scene it wants in
 * the shared `RequestedScene`, then starts the load, so that code which asks during the load
 * already finds the new target.
 */
#include "app/wiring/ProjectSceneSwitchCommand.h"

#include "app/scenes/LoadingScreenBase.h"
#include "board/session/SessionAssistant.h"

namespace pawlora {

ProjectSceneSwitchCommand::ProjectSceneSwitchCommand(PlayerProgress& playerProgress, PawloraLevelDataUtility& levels,
                                                     RequestedScene& currentScene, SignalBus& signalBus)
    : _playerProgress(playerProgress), _levels(levels), _currentScene(currentScene) {
    signalBus.Subscribe<OpenLobbySceneSignal>(*this, &ProjectSceneSwitchCommand::OpenLobbyScene);
    signalBus.Subscribe<OpenGamplaySceneSignal>(*this, &ProjectSceneSwitchCommand::OpenGameplayScene);
    signalBus.Subscribe<OpenMapSceneSignal>(*this, &ProjectSceneSwitchCommand::OpenMapScene);
}

void ProjectSceneSwitchCommand::OpenLobbyScene() {
    // A running session is ended before the lobby is requested; without one there is nothing to
    // quit.
    if (SessionAssistant::main()) SessionAssistant::main()->Quit();
    _currentScene.Scene = ProjectScene::METAHOME;
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::METAHOME);
}

void ProjectSceneSwitchCommand::OpenGameplayScene(const OpenGamplaySceneSignal& signal) {
    const auto reached = std::ranges::find(_playerProgress.LevelDataList, signal.Chapter, &LevelData::Chapter);
    if (reached == _playerProgress.LevelDataList.end())
        return Log::Error("The player has not reached chapter {}", signal.Chapter);

    // The level number is set before the load starts, so the new scene never begins with the
    // number of the level before.
    _playerProgress.NextLevelNumber.Set(_levels.GetGlobalLevelNumber(*reached));
    _currentScene.Scene = ProjectScene::GAMEPLAY;
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::GAMEPLAY);
}

void ProjectSceneSwitchCommand::OpenMapScene() {
    // The map is one of the home's pages: the home's scene is loaded, and the recorded scene tells
    // which page it opens on.
    _currentScene.Scene = ProjectScene::MAP;
    LoadingScreenBase::OpenSceneWithLoader(SceneConfigurations::METAHOME);
}

}  // namespace pawlora
