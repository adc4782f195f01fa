#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class UiManager;

/// What a scene does with a back key that no window wants.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void HandleBackButton() = 0;
};

/// Offers the back key to the windows first and then to the scene.
class NativeButtonHandler : public Component {
public:
    void Construct(UiManager& uiManager);
    void Update() override;

    void SetCurrentBackButtonHandler(Ref<IBackButtonHandler> handler);
    Ref<IBackButtonHandler> CurrentBackButtonHandler() const { return _currentBackButtonHandler; }
    void RestorePreviousBackButtonHandler() { _currentBackButtonHandler = _previousBackButtonHandler; }

    /// While disabled, the key reaches neither the windows nor the scene.
    void EnableBackButtonHandling() { _isHandlingEnabled = true; }
    void DisableBackButtonHandling() { _isHandlingEnabled = false; }

private:
    Ref<UiManager> _uiManager;
    Ref<IBackButtonHandler> _currentBackButtonHandler;
    Ref<IBackButtonHandler> _previousBackButtonHandler;
    bool _isHandlingEnabled = true;
};

}  // namespace pawlora
