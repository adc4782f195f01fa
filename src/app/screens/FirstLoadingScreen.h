#pragma once

#include "app/audio/SoundCatalogue.h"
#include "app/scenes/LoadingScreenBase.h"

namespace engine {
class Button;
}  // namespace engine

namespace pawlora {

class AppsFlyerAnalyticsContainer;
class FirstLoadingScreenAnalytics;
class PlayerProgress;

/// The screen that the game opens on. It loads the lessons, or after them the home screen, and waits for Play.
class FirstLoadingScreen : public LoadingScreenBase {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerProgress& playerProgress, SignalBus& signalBus, FirstLoadingScreenAnalytics& analytics,
                   AppsFlyerAnalyticsContainer& retention);
    void HandleBackButton() override;

private:
    void OnLoadingScene() override;
    void SetupUI() override;
    void OnProgressBarLoad() override;
    Routine UnloadLoadingScene() override;

    void OnPlayButtonClick();

    SoundName _welcomeJingle;
    Ref<Node> _loadingBar;
    Ref<Button> _playButton;
    Ref<Node> _saveProgressButton;

    PlayerProgress* _playerProgress = nullptr;
    SignalBus* _signalBus = nullptr;
    FirstLoadingScreenAnalytics* _analytics = nullptr;
    AppsFlyerAnalyticsContainer* _retention = nullptr;
};

}  // namespace pawlora
