/*
 * Binds the services of the shell to a scope: fading, windows, sound, the looks of texts and the
 * change of scene. `InstallShell` calls the other two installers, so a scope takes either the
 * whole or just the part it needs. Templates become objects under the world's root, while data is
 * read from its resource by a factory.
 */
#include "app/scenes/InstallShell.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/TextColorizer.h"
#include "app/localisation/TextData.h"
#include "app/scenes/ObjectDisposer.h"
#include "app/scenes/ProjectScene.h"
#include "app/widgets/controls/FloatingText.h"
#include "app/widgets/fading/FadeManager.h"
#include "app/windows/BlockInputScreen.h"
#include "app/windows/ClickInterceptor.h"
#include "app/windows/NativeButtonHandler.h"
#include "app/windows/WindowsFactory.h"
#include "engine/platform/Audio.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

namespace {

/// The component at the root of a template, made with the scope and kept for the whole run.
template <class T>
void BindTemplate(Scope& scope, const char* name) {
    // `name` is captured as a pointer, so the characters must outlive the binding, as the literals
    // passed below do.
    scope.BindGetter<T>([name]() -> T& { return *TemplateRef(name).Instantiate<T>(World::Current().Root()); })
        .NonLazy();
}

template <class T>
void BindData(Scope& scope, const char* resource) {
    // The resource is read when the factory runs, not while the scope is being filled.
    scope.BindFactory<T>([resource] { return std::make_unique<T>(LoadData<T>(resource)); });
}

}  // namespace

void InstallFading(Scope& scope) {
    scope.Bind<UIGroupManager>();
    scope.Bind<FadeManager>().NonLazy();
}

void InstallWindows(Scope& scope) {
    // `LoadingScreenBase` holds the input through this manager while the loading screen waits for
    // its pages.
    BindTemplate<UiManager>(scope, "Shell/UiManager");
    scope.Bind<WindowRegistry>();
    scope.Bind<WindowsFactory>();
    scope.Bind<CreateWindowCommand>().NonLazy();
    BindData<CommonWindowSettings>(scope, "Config/CommonWindows.xml");

    BindTemplate<NativeButtonHandler>(scope, "Shell/BackKey");
    BindTemplate<ClickInterceptor>(scope, "Shell/ClickInterceptor");
    BindTemplate<BlockInputScreen>(scope, "Shell/BlockInputScreen");
}

void InstallShell(Scope& scope) {
    scope.Bind<AudioAssistant>().NonLazy();

    // The constructor of `TextColorizer` takes this definition, so the two are bound together.
    BindData<TextColorizerDefinition>(scope, "Config/TextColorizer.xml");
    scope.Bind<TextColorizer>();
    BindData<TextDataSettings>(scope, "Config/TextData.xml");
    BindTemplate<FloatingText>(scope, "Shell/FloatingText");

    InstallFading(scope);
    InstallWindows(scope);

    // `LoadingScreenBase::OpenSceneWithLoader` asks for this service at each change of scene,
    // before the loading screen opens.
    scope.Bind<ObjectDisposer>();
    scope.Bind<RequestedScene>();
}

}  // namespace pawlora
