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

    /// Play leads to the loading screen: its pages are read while the window is up.
    void RefreshUi() override;
    Tween CustomShowAnimation() override;
    BackButtonHandlingType GetBackButtonActionType() override;

private:
    PreGamePlayModel* _model = nullptr;
    LevelInfoContentManager* _levelInfo = nullptr;
    SignalBus* _signals = nullptr;
    PreGamePlayView* _view = nullptr;
    std::shared_ptr<void> _loadingScreenPages;
};

/// Enters the window in the registry.
void InstallPreGamePlayWindow(Scope& scope);

}  // namespace pawlora
