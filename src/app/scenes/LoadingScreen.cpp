/*
 * Announces by a signal that the loading screen has come up, and at the end lingers for 0.2
 * seconds before the base class waits for the scenes to open.
 */
#include "app/scenes/LoadingScreen.h"

#include "contracts/SceneSignals.h"
#include "engine/scene/World.h"

namespace pawlora {

static const RegisterComponent<LoadingScreen> registerLoadingScreen{"LoadingScreen"};

void LoadingScreen::OnLoadingScene() {
    Service<SignalBus>().Fire(OnLoadingSceneSignal{});
}

Routine LoadingScreen::UnloadLoadingScene() {
    constexpr float Linger = 0.2f;
    return UnloadOnceScenesAreOpen(ProjectScene::LOADING, Linger);
}

}  // namespace pawlora
