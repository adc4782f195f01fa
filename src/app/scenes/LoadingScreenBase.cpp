#include "app/scenes/LoadingScreenBase.h"

#include "app/scenes/ObjectDisposer.h"
#include "app/windows/UiManager.h"
#include "contracts/WindowSignals.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

namespace {

constexpr float PreloadDelay = 0.1f;
/// Walking a scene's template for what it draws, as its read-ahead does, takes milliseconds a template.
constexpr int TemplatesWalkedAFrame = 2;
constexpr float FillDuration = 0.6f;
/// The bar is full when this much of the loading is done.
constexpr float FullAtProgress = 0.9f;

struct SceneChange {
    std::vector<std::string> ScenesToOpen = SceneConfigurations::METAHOME;
    Ref<LoadingScreenBase> Screen;
    /// The loading screen's pages, while a screen that may lead to it wants them ready.
    std::weak_ptr<PageHolding> Prepared;
    /// Those of the loading screen on its way, until it has come up and takes them over.
    std::shared_ptr<PageHolding> Coming;
    /// Changes asked for in the run: a later one replaces one whose loading screen waits for its pages.
    int Asked = 0;
    /// The frame of the run in which the change was asked for: the windows up then close as the loading screen comes,
    /// and not one that came while it waited for its pages, such as the news that a link could not be opened.
    std::optional<int64_t> AskedAt;
};

}  // namespace

void LoadingScreenBase::OpenSceneWithLoader(std::string sceneName) {
    OpenSceneWithLoader(std::vector{std::move(sceneName)});
}

void LoadingScreenBase::OpenSceneWithLoader(std::vector<std::string> sceneNames) {
    if (const auto& screen = PerRun<SceneChange>().Screen) screen->StopAllRoutines();
    InputSystem::Get().SetMultiTouch(std::ranges::count(sceneNames, std::string(ProjectScene::MAP.Name)) == 0);
    SetScenesToOpen(std::move(sceneNames));
    Service<ObjectDisposer>().DisposeAll();
    SceneChange& change = PerRun<SceneChange>();
    // Nothing covers the loading screen as it comes: it comes once its pages are on the video, as a window does.
    change.Coming = PrepareLoadingScreen();
    change.AskedAt = Time::Frame();
    World::Current().StartRoutine(OpenTheLoadingScreen(++change.Asked));
}

Routine LoadingScreenBase::OpenTheLoadingScreen(int asked) {
    Service<UiManager>().HoldInput(true);
    Routine arrival = PagesOnTheVideo(PerRun<SceneChange>().Coming);
    co_yield std::move(arrival);
    if (asked != PerRun<SceneChange>().Asked) co_return;
    Service<UiManager>().HoldInput(false);
    Service<Scenes>().Load(ProjectScene::LOADING.Name);
}

std::shared_ptr<PageHolding> LoadingScreenBase::PrepareLoadingScreen() {
    SceneChange& change = PerRun<SceneChange>();
    if (std::shared_ptr<PageHolding> pages = change.Prepared.lock()) return pages;
    const TemplateRef scene(Scenes::TemplateOf(ProjectScene::LOADING.Name));
    std::shared_ptr<PageHolding> pages = PerRun<Atlas>().Prepare(scene);
    change.Prepared = pages;
    return pages;
}

void LoadingScreenBase::SetScenesToOpen(std::vector<std::string> sceneNames) {
    PerRun<SceneChange>().ScenesToOpen = std::move(sceneNames);
}

void LoadingScreenBase::Describe(Fields& fields) {
    fields("progressFill", _progressFill);
}

void LoadingScreenBase::Start() {
    PerRun<SceneChange>().Screen = this;
    _ownPages = std::move(PerRun<SceneChange>().Coming);
    // The scenes that it lets in set their own handlers as they come, and must not answer while it covers them.
    Service<NativeButtonHandler>().SetCoveringBackButtonHandler(this);
    StartRoutine(Load());
}

Routine LoadingScreenBase::Load() {
    Service<SignalBus>().Fire(CloseAllWindowsSignal{std::exchange(PerRun<SceneChange>().AskedAt, std::nullopt)});
    OnLoadingScene();
    RoutineHandle walk = StartRoutine(WalkAhead());
    co_yield RealSeconds(PreloadDelay);
    walk.Stop();

    PreloadScenesAsync();
    SetupUI();
    co_yield AnimateLoadingProgressBar();

    OnProgressBarLoad();
    co_yield UnloadLoadingScene();
}

// The frame that reads a scene ahead walks its template whole, with every template that it brings in: the board's
// takes that frame well past its time. Until it is preloaded, the first scene, which is made ready whatever page the
// home opens on, has its templates walked a few a frame, and that frame walks what is left. Only the walks are
// remembered, so what is drawn and when is the same.
Routine LoadingScreenBase::WalkAhead() {
    if (PerRun<SceneChange>().ScenesToOpen.empty()) co_return;
    const std::string scene = Scenes::TemplateOf(PerRun<SceneChange>().ScenesToOpen.front());
    do {
        co_yield NextFrame;
    } while (PerRun<TemplateLibrary>().WalkSome(scene, TemplatesWalkedAFrame));
}

void LoadingScreenBase::PreloadScenesAsync() {
    const std::vector<std::string>& names = PerRun<SceneChange>().ScenesToOpen;
    _loadMode = names.size() > 1 ? LoadMode::Additive : LoadMode::Single;
    for (const std::string& name : names) _asyncOperations.push_back(Service<Scenes>().Preload(name, _loadMode));
}

Routine LoadingScreenBase::AnimateLoadingProgressBar() {
    Tween fill;
    for (float shown = 0; shown < FullAtProgress;) {
        if (const float progress = TotalProgress(); progress > shown) {
            shown = progress;
            fill.Kill();
            fill = FillTo(*_progressFill, Clamp01(progress / FullAtProgress), FillDuration).IgnoreTimeScale();
        }
        co_yield NextFrame;
    }
    co_yield fill;
}

float LoadingScreenBase::TotalProgress() const {
    if (AsyncOperationsCompleted()) return 1;
    float sum = 0;
    for (const SceneLoad& load : _asyncOperations) sum += load.Progress();
    return sum / (static_cast<float>(_asyncOperations.size()) * SceneLoad::ReadyProgress);
}

void LoadingScreenBase::AllowScenesToBeActivatedWhenReady() {
    for (SceneLoad& load : _asyncOperations) load.AllowActivation();
}

bool LoadingScreenBase::AsyncOperationsCompleted() const {
    return std::ranges::all_of(_asyncOperations, &SceneLoad::IsDone);
}

Routine LoadingScreenBase::UnloadOnceScenesAreOpen(SceneData ownScene, float delay) {
    co_yield RealSeconds(delay);
    while (!AsyncOperationsCompleted()) co_yield NextFrame;
    if (_loadMode == LoadMode::Additive) Service<Scenes>().Unload(ownScene.Name);
}

}  // namespace pawlora
