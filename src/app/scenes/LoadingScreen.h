#pragma once

#include "app/scenes/LoadingScreenBase.h"

namespace pawlora {

/// The screen between two scenes. It makes way as soon as its bar is full.
class LoadingScreen : public LoadingScreenBase {
public:
    void HandleBackButton() override {}

private:
    void OnLoadingScene() override;
    void OnProgressBarLoad() override { AllowScenesToBeActivatedWhenReady(); }
    Routine UnloadLoadingScene() override;
};

}  // namespace pawlora
