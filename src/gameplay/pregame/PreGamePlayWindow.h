#pragma once

#include "app/windows/WindowView.h"

namespace pawlora {

class LevelInfoContentManager;
class PreGamePlayView;
struct PreGamePlayCreationParameters;
struct PreGamePlayModel;

/// Opens from the map: the level's number, and the pets that the player may take into it.
class PreGamePlayWindow : public WindowView {
public:
    void Construct(PreGamePlayModel& model, LevelInfoContentManager& levelInfo, SignalBus& signals,
                   PreGamePlayView& view);
    void OnSpawned(const PreGamePlayCreationParameters& parameters);

    Tween CustomShowAnimation() override;
    BackButtonHandlingType GetBackButtonActionType() override;

private:
    PreGamePlayModel* _model = nullptr;
    LevelInfoContentManager* _levelInfo = nullptr;
    SignalBus* _signals = nullptr;
    PreGamePlayView* _view = nullptr;
};

/// Enters the window in the registry.
void InstallPreGamePlayWindow(Scope& scope);

}  // namespace pawlora
