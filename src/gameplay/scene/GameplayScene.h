#pragma once

#include "app/windows/CommonWindowManager.h"
#include "app/windows/NativeButtonHandler.h"
#include "contracts/Engine.h"

namespace pawlora {

class AudioAssistant;
class GameplayPanelsController;
class PlayerPets;
class TopBarPanelController;

/// The screen on which levels are played. It starts the current one, once the player has a pet to stand above it.
class GameplayScene : public Component, public IBackButtonHandler {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals, AudioAssistant& audio, PlayerPets& pets, GameplayPanelsController& panels,
                   NativeButtonHandler& backButton, TopBarPanelController& topBar);
    void Start() override;

    void StartGame(int selectedPetId);
    void HandleBackButton() override;

private:
    void HideTopBar();

    TemplateRef _animatedPetTemplate;

    SignalBus* _signals = nullptr;
    AudioAssistant* _audio = nullptr;
    PlayerPets* _pets = nullptr;
    Ref<GameplayPanelsController> _panels;
    Ref<NativeButtonHandler> _backButton;
    Ref<TopBarPanelController> _topBar;
};

/// Says that the level cannot be played, and takes the player back to the map however it is closed.
class LevelRefusedWindow final : public CommonWindowLogic {
public:
    using CommonWindowLogic::CommonWindowLogic;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.LevelRefusedWindow; }
    void OnSingleButtonClicked() override;
    void OnClosed() override;
};

/// Keeps the screen's controls to a portrait column however wide the window is, and shades what is left over.
class GameplayCanvasScaler : public Component {
public:
    static constexpr float REFERENCE_RATIO = 0.5625f;

    void Describe(Fields& fields) override;
    void OnCreate() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    Ref<Node> _letterboxes;
    Ref<Node> _pillarboxes;
    float _currentRatio = 0;
};

}  // namespace pawlora
