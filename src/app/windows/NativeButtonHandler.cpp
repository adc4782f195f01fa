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
    const bool isForScene = _uiManager->HandleBackButton() == BackButtonHandlingType::PropagateFurther;
    if (isForScene && _currentBackButtonHandler) _currentBackButtonHandler->HandleBackButton();
}

void NativeButtonHandler::SetCurrentBackButtonHandler(Ref<IBackButtonHandler> handler) {
    _previousBackButtonHandler = std::exchange(_currentBackButtonHandler, std::move(handler));
}

}  // namespace pawlora
