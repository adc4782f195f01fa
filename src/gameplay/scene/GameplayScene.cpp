/*
 * Opens the gameplay screen, answers its back button and fits its controls to the window. Start
 * hides the board, has the session play the current level and then follows the id of the selected
 * pet. StartGame shows the board when that id is a real pet, and otherwise asks for the pet
 * selection. The canvas scaler works apart from this, comparing the window's ratio with the last
 * one it saw.
 */
#include "gameplay/scene/GameplayScene.h"

#include "app/audio/AudioAssistant.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionAssistant.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/SceneSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/scene/World.h"
#include "gameplay/scene/GameplayPanelsController.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"

namespace pawlora {

static const RegisterComponent<GameplayScene> registerGameplayScene{"GameplayScene"};
static const RegisterComponent<GameplayCanvasScaler> registerCanvasScaler{"GameplayCanvasScaler"};

void GameplayScene::Describe(Fields& fields) {
    fields("pet", _animatedPetTemplate);
}

void GameplayScene::Construct(SignalBus& signals, AudioAssistant& audio, PlayerPets& pets,
                              GameplayPanelsController& panels, NativeButtonHandler& backButton,
                              TopBarPanelController& topBar) {
    _signals = &signals;
    _audio = &audio;
    _pets = &pets;
    _panels = panels;
    _backButton = backButton;
    _topBar = topBar;
}

void GameplayScene::Start() {
    // The last scene left it visible, and the session must not be announced before there is a pet.
    LevelRule::IsBoardVisible() = false;
    // Subscribed before the level is played, so that a refusal fired during that call is heard.
    _signals->Subscribe<LevelRefusedSignal>(*this, [] { CommonWindowManager::Show<LevelRefusedWindow>(); });
    SessionAssistant::main()->PlayCurrentLevel();
    _audio->StopCurrentMusic();
    _pets->SelectedPetId().Subscribe(*this, &GameplayScene::StartGame);
    _backButton->SetCurrentBackButtonHandler(this);
    HideTopBar();
}

void GameplayScene::HideTopBar() {
    _topBar->HideChests(false);
    _topBar->HideSettings(false);
    _topBar->AnimateHideTopBarPanel(false);
    _topBar->SetTopBarAboveOverlay(true);
}

void GameplayScene::StartGame(int selectedPetId) {
    LevelRule::IsBoardVisible() = selectedPetId != PlayerPets::STARTING_PET_ID;
    // The board stays hidden on this path. The subscription made in Start calls this method again
    // when the player's choice changes the id.
    if (!LevelRule::IsBoardVisible()) {
        _signals->Fire(ShowPanelSignal{PanelType::PetSelection, /*Immediate=*/true, ScreenMatchMode::Expand});
        return;
    }
    // A pet that was chosen just now is standing there already.
    Node& place = _panels->SelectedPetParent();
    if (place.ChildCount() == 0) _animatedPetTemplate.Instantiate(place, About(selectedPetId));
}

void GameplayScene::HandleBackButton() {
    const SessionInfo* session = SessionInfo::current();
    // The button does nothing until there is a session with a rule, and then only while the rule's
    // mode is Wait. A running tutorial blocks it as well.
    if (!session || !session->rule || session->rule->GetMode() != PlayingMode::Wait) return;
    if (session->TutorialActive.Value()) return;

    const Ref<PowerUpsPanel> powerUps = _panels->PowerUpsPanel();
    // With a power-up selected, a press only unselects it, and the pause window takes another
    // press.
    if (powerUps && powerUps->Controller().IsPowerUpSelected()) {
        _signals->Fire<UnselectPowerUpsSignal>();
    } else {
        _signals->Fire(ShowWindowSignal{WindowType::PAUSE_WINDOW});
    }
}

void LevelRefusedWindow::OnSingleButtonClicked() {
    _signalBus.Fire(CloseWindowSignal{});
}

void LevelRefusedWindow::OnClosed() {
    _signalBus.Fire(OpenMapSceneSignal{});
}

void GameplayCanvasScaler::Describe(Fields& fields) {
    fields("letterboxes", _letterboxes);
    fields("pillarboxes", _pillarboxes);
}

void GameplayCanvasScaler::Fit() {
    const Vec2 screen = World::Current().ScreenSize();
    const float ratio = screen.x / screen.y;
    // The new ratio is stored and the old one compared in one step, so the nodes are touched only
    // when the ratio changes. The field starts at 0, which no real window has, so the first call
    // goes through.
    if (std::exchange(_currentRatio, ratio) == ratio) return;

    _letterboxes->SetActive(ratio < REFERENCE_RATIO);
    _pillarboxes->SetActive(ratio > REFERENCE_RATIO);
    // A screen of 1200 by 1600 has a ratio of 0.75, so the width is 1200 * 0.5625 / 0.75 = 900. At
    // or below the reference ratio the factor is capped at 1 and the full width is kept.
    GetNode().SetSize({screen.x * std::min(1.0f, REFERENCE_RATIO / ratio), screen.y});
}

}  // namespace pawlora
