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

/// Offers the back key to the windows first and then to the scene, or to the screen that covers the scenes.
class NativeButtonHandler : public Component {
public:
    void Construct(UiManager& uiManager);
    void Update() override;

    void SetCurrentBackButtonHandler(Ref<IBackButtonHandler> handler);
    Ref<IBackButtonHandler> CurrentBackButtonHandler() const { return _currentBackButtonHandler; }
    void RestorePreviousBackButtonHandler() { _currentBackButtonHandler = _previousBackButtonHandler; }
    /// A screen laid over every scene, such as a loading screen. For as long as it lasts it alone answers the key that
    /// no window takes, whatever handlers the scenes coming in behind it set meanwhile; theirs answer once it has gone.
    void SetCoveringBackButtonHandler(Ref<IBackButtonHandler> screen) {
        _coveringBackButtonHandler = std::move(screen);
    }

    /// While disabled, the key reaches neither the windows nor the scene.
    void EnableBackButtonHandling() { _isHandlingEnabled = true; }
    void DisableBackButtonHandling() { _isHandlingEnabled = false; }

private:
    Ref<UiManager> _uiManager;
    Ref<IBackButtonHandler> _currentBackButtonHandler;
    Ref<IBackButtonHandler> _previousBackButtonHandler;
    Ref<IBackButtonHandler> _coveringBackButtonHandler;
    bool _isHandlingEnabled = true;
};

}  // namespace pawlora
