/*
 * Declares the installer that holds the scene's music, panel templates and panels controller as
 * described fields, and hands them on to the scope as bindings.
 */
#pragma once

#include "app/audio/SoundCatalogue.h"
#include "contracts/Engine.h"
#include "gameplay/scene/GameplayPanelsController.h"

namespace pawlora {

struct GameplaySounds {
    SoundName GameplayMusic;
};

class GameplaySceneInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;

private:
    GameplaySounds _gameplaySounds;
    GameplayPanelFactory::Settings _panelFactorySettings;
    Ref<GameplayPanelsController> _panelsController;
};

}  // namespace pawlora
