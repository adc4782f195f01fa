/*
 * Checks for the back key each frame and asks the UiManager first. The covering handler, if set,
 * goes before the current one.
 */
#include "app/windows/NativeButtonHandler.h"

#include "app/windows/UiManager.h"
#include "engine/input/InputSystem.h"

namespace pawlora {

static const RegisterComponent<NativeButtonHandler> registerNativeButtonHandler{"NativeButtonHandler"};

void NativeButtonHandler::Construct(UiManager& uiManager) {
    _uiManager = uiManager;
}

void NativeButtonHandler::Update() {
    if (!_isHandlingEnabled || !InputSystem::Get().BackPressed()) return;
    // On Default the UiManager has already closed the window itself, so the key must stop here.
    if (_uiManager->HandleBackButton() != BackButtonHandlingType::PropagateFurther) return;
    // A copy: the handler may put another in its place as it answers.
    const Ref<IBackButtonHandler> handler =
        _coveringBackButtonHandler ? _coveringBackButtonHandler : _currentBackButtonHandler;
    if (handler) handler->HandleBackButton();
}

void NativeButtonHandler::SetCurrentBackButtonHandler(Ref<IBackButtonHandler> handler) {
    // Remembers one step back: after setting A, B and C, restoring gives B.
    _previousBackButtonHandler = std::exchange(_currentBackButtonHandler, std::move(handler));
}

}  // namespace pawlora
