/*
 * Binds gameplay's services in the scope, then gives the scope's window registry a way to make
 * each of four windows. Three are plain templates; the result window goes through a function,
 * because it has to be filled from text.
 */
#include "gameplay/InstallGameplay.h"

#include "app/windows/WindowRegistry.h"
#include "gameplay/powerups/PowerUpInstaller.h"
#include "gameplay/pregame/PreGamePlayWindow.h"
#include "gameplay/result/ResultScreenPresenter.h"
#include "gameplay/scene/GameplayEventsWrapper.h"

namespace pawlora {

namespace {

Ref<WindowView> MakeResultWindow(Node& parent, const std::string& text) {
    // Parsed before anything is instantiated, and set up before the return, so the caller gets a
    // window that is already filled.
    const ResultWindowData data = ResultWindowData::FromJson(text);
    const Ref<ResultScreenPresenter> window =
        TemplateRef("Gameplay/ResultWindow").Instantiate<ResultScreenPresenter>(parent);
    window->Setup(data);
    return window;
}

}  // namespace

void InstallGameplay(Scope& scope) {
    PowerUpInstaller::InstallBindings(scope);
    // Nothing here resolves the wrapper, so it is created without waiting to be asked for.
    scope.Bind<GameplayEventsWrapper>().NonLazy();
    InstallPreGamePlayWindow(scope);

    WindowRegistry& windows = scope.Resolve<WindowRegistry>();
    windows.Add(WindowType::PAUSE_WINDOW, TemplateRef("Gameplay/PauseWindow"));
    windows.Add(WindowType::HELP_WINDOW, TemplateRef("Gameplay/HelpWindow"));
    windows.Add(WindowType::OUT_OF_MOVES_WINDOW, TemplateRef("Gameplay/OutOfMovesWindow"));
    windows.Add(WindowType::RESULT_WINDOW, MakeResultWindow);
}

}  // namespace pawlora
