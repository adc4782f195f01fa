#pragma once

#include "app/scenes/ProjectScene.h"
#include "contracts/Engine.h"
#include "contracts/SceneSignals.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerProgress.h"

namespace pawlora {

/// Turns the three scene signals into changes of scene.
class ProjectSceneSwitchCommand : public Object {
public:
    ProjectSceneSwitchCommand(PlayerProgress& playerProgress, PawloraLevelDataUtility& levels,
                              RequestedScene& currentScene, SignalBus& signalBus);

    void OpenLobbyScene();
    /// A chapter that the player has not reached is logged and changes nothing.
    void OpenGameplayScene(const OpenGamplaySceneSignal& signal);
    void OpenMapScene();

private:
    PlayerProgress& _playerProgress;
    PawloraLevelDataUtility& _levels;
    RequestedScene& _currentScene;
};

}  // namespace pawlora
