/*
 * Ties the selected place in the carousel to a pet's id, and keeps that id until Play needs it.
 * The window fills PreGamePlayModel, and the controller follows its two observable numbers.
 */
#pragma once

#include "contracts/Engine.h"
#include "engine/core/RateLimit.h"
#include "gameplay/pregame/PetCellData.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PetDescriptionController;
class PreGamePlayView;
class ScrollViewPreGamePlay;

struct PreGamePlayModel {
    /// As the player sees it.
    Observable<int> LevelNumberProperty;
    // The number by which the background is looked up; the one above is only shown.
    Observable<int> GlobalLevelNumberProperty;
    // Not observable, since it is read just once, when Play is pressed.
    int ChapterNumber = 0;
};

/// Lets the player choose the pet for a level. Only Play writes the choice to the player's state.
class PreGamePlayController : public Object, public IInitializable {
public:
    PreGamePlayController(ScrollViewPreGamePlay& scrollView, PetCellDataSpawner& spawner, PreGamePlayView& view,
                          PreGamePlayModel& model, SignalBus& signals, PlayerPets& playerPets,
                          PawloraLevelDataUtility& levels, PetDescriptionController& descriptions);

    void Initialize() override;

private:
    void ListenToButtons();
    void OnPetSelectionChanged(int index);
    void OpenGamePlay();
    void ClosePanel();

    ScrollViewPreGamePlay& _scrollView;
    PetCellDataSpawner& _spawner;
    PreGamePlayView& _view;
    PreGamePlayModel& _model;
    SignalBus& _signals;
    PlayerPets& _playerPets;
    PawloraLevelDataUtility& _levels;
    PetDescriptionController& _descriptions;

    // In the order of the carousel's cells: a selected index is an index into this.
    std::vector<PetCellData> _cellData;
    // Stays 0 until the first selection is reported.
    int _lastSelectedPetId = 0;
    RoutineHandle _idleTimer;
    Throttle _nextThrottle{0.2f};
    Throttle _prevThrottle{0.2f};
};

}  // namespace pawlora
