/*
 * Runs the choice of a pet before a level: it fills the carousel, passes the model's numbers to
 * the view and turns clicks into scrolling or signals. An arrow click only moves the carousel. The
 * new index comes back through SelectedIndex, and its handler remembers the pet's id, which Play
 * later writes to the player's state.
 */
#include "gameplay/pregame/PreGamePlayController.h"

#include "app/widgets/controls/ReactiveButton.h"
#include "contracts/SceneSignals.h"
#include "contracts/SpeechBubbleSignals.h"
#include "contracts/TopBarSignals.h"
#include "contracts/WindowSignals.h"
#include "gameplay/pregame/PetDescriptionController.h"
#include "gameplay/pregame/PreGamePlayView.h"
#include "gameplay/pregame/ScrollViewPreGamePlay.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

constexpr float IdleSeconds = 5;

PreGamePlayController::PreGamePlayController(ScrollViewPreGamePlay& scrollView, PetCellDataSpawner& spawner,
                                             PreGamePlayView& view, PreGamePlayModel& model, SignalBus& signals,
                                             PlayerPets& playerPets, PawloraLevelDataUtility& levels,
                                             PetDescriptionController& descriptions)
    : _scrollView(scrollView),
      _spawner(spawner),
      _view(view),
      _model(model),
      _signals(signals),
      _playerPets(playerPets),
      _levels(levels),
      _descriptions(descriptions) {
    constexpr auto asItIs = TopBarPanelVisibleType::DontChange;
    signals.Fire(TopBarPanelOverlayPositionSignal{.IsAboveOverlay = false});
    signals.Fire(ShowTopBarPanelSignal{asItIs, asItIs, asItIs, asItIs});
}

// The cell data is stored before the selection is subscribed to, because the handler looks the pet
// up in it by index.
void PreGamePlayController::Initialize() {
    _cellData = _spawner.CreatePreGamePlayPetData();
    _scrollView.UpdateData(_cellData);
    _scrollView.SelectedIndex().Subscribe(*this, &PreGamePlayController::OnPetSelectionChanged);

    _model.LevelNumberProperty.Subscribe(*this, [this](int number) { _view.SetLevelNumber(number); });
    _model.GlobalLevelNumberProperty.Subscribe(
        *this, [this](int number) { _view.SetChapterBackground(_levels.GetLevelBackground(number)); });
    ListenToButtons();
}

void PreGamePlayController::ListenToButtons() {
    _view.PlayLevelButton->Clicked.Subscribe(*this, &PreGamePlayController::OpenGamePlay);
    _view.ExitPanelButton->Clicked.Subscribe(*this, &PreGamePlayController::ClosePanel);
    // A click that the throttle refuses is dropped, not kept for later. Each arrow has its own
    // throttle, so a click on one doesn't hold up the other.
    _view.NextCellButton->Clicked.Subscribe(*this, [this] {
        if (_nextThrottle.TryPass()) _scrollView.SelectNextCell();
    });
    _view.PrevCellButton->Clicked.Subscribe(*this, [this] {
        if (_prevThrottle.TryPass()) _scrollView.SelectPrevCell();
    });
}

void PreGamePlayController::OnPetSelectionChanged(int index) {
    // An index outside the list throws here, before anything has changed.
    const int petId = _cellData.at(index).PetId;
    _view.PlayLevelButton->IsClickableProperty.Set(_playerPets.HasPet(petId));
    // The exchange stores the new id and hands back the old one: going from pet 3 to pet 5 hides
    // 3, then shows 5.
    _descriptions.HideDescriptionFor(std::exchange(_lastSelectedPetId, petId));
    _descriptions.ShowDescriptionFor(petId);
    _signals.Fire(HideSpeechBubbleSignal{});

    _view.StopArrowsPulsing();
    // Every change of selection starts the five seconds again. A countdown left running would set
    // the arrows pulsing too early.
    _idleTimer.Stop();
    _idleTimer = After(IdleSeconds, [this] { _view.StartArrowsPulsing(); });
}

void PreGamePlayController::OpenGamePlay() {
    // The choice is stored before the scene signal goes out, so that whatever answers the signal
    // finds the new pet.
    _playerPets.Select(_lastSelectedPetId);
    _view.PlayOpenGameplaySound();
    _signals.Fire(HideSpeechBubbleSignal{});
    _signals.Fire(OpenGamplaySceneSignal{_model.ChapterNumber});
    _signals.Fire(CloseWindowSignal{.SkipAnimation = true});
}

void PreGamePlayController::ClosePanel() {
    _signals.Fire(CloseWindowSignal{});
    _signals.Fire(HideSpeechBubbleSignal{});
}

}  // namespace pawlora
