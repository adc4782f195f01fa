#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ProjectScene.h"
#include "app/windows/NativeButtonHandler.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Image;
}

namespace pawlora {

/// Loads the next scenes behind a progress bar and holds them back until the subclass lets them appear.
class LoadingScreenBase : public Component, public IBackButtonHandler {
public:
    /// Every change of scene goes through these. A change that is still under way is given up.
    static void OpenSceneWithLoader(const SceneData& scene) { OpenSceneWithLoader(std::string(scene.Name)); }
    static void OpenSceneWithLoader(std::string sceneName);
    static void OpenSceneWithLoader(std::vector<std::string> sceneNames);
    /// For a screen from which the player may go on to another scene: has the pages of the loading screen read while
    /// it is up, so that the loading screen's first frame reads none. They are kept while the answer is, and, if the
    /// change is asked for meanwhile, until the loading screen has gone.
    static std::shared_ptr<PageHolding> PrepareLoadingScreen();

    void Describe(Fields& fields) override;
    void Start() override;

protected:
    /// The screen has come up, and may still choose what to open.
    virtual void OnLoadingScene() = 0;
    /// The scenes have begun to load.
    virtual void SetupUI() {}
    /// The bar is full.
    virtual void OnProgressBarLoad() = 0;
    /// What is left to do after that.
    virtual Routine UnloadLoadingScene() = 0;

    static void SetScenesToOpen(std::vector<std::string> sceneNames);
    void AllowScenesToBeActivatedWhenReady();
    /// A single scene replaces the loading screen by itself; several open beside it, and it has to go.
    Routine UnloadOnceScenesAreOpen(SceneData ownScene, float delay);

private:
    static Routine OpenTheLoadingScreen(int asked);
    Routine Load();
    Routine WalkAhead();
    void PreloadScenesAsync();
    Routine AnimateLoadingProgressBar();
    float TotalProgress() const;
    bool AsyncOperationsCompleted() const;

    Ref<Image> _progressFill;
    std::vector<SceneLoad> _asyncOperations;
    LoadMode _loadMode = LoadMode::Single;
    std::shared_ptr<void> _ownPages;
};

}  // namespace pawlora
