#pragma once

#include "analytics/collectors/FacebookAuthAnalytics.h"
#include "app/localisation/LocalizableText.h"

namespace engine {
class Button;
}

namespace pawlora {

class BackendManager;
class BlockInputScreen;
class FacebookManager;
class HealthCheckController;
class LoginWatch;

/// Logs in to save the progress, or offers to log out. Either begins with a check that the backend can be reached.
class FacebookButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(FacebookManager& facebook, HealthCheckController& healthCheck, BlockInputScreen& blockInput,
                   BackendManager& backend, LoginWatch& watch);
    void OnDestroy() override;

private:
    void UpdateView();
    void OnButtonClicked();
    void OnBackendReached();
    void Login();
    void EndAttempt();
    void ShowNoConnectionWindow();

    Ref<Button> _button;
    Ref<LocalizableText> _buttonDescription;
    TextKey _loggedInIds;
    TextKey _loggedOutIds;
    SourceScreen _sourceScreen{};

    FacebookManager* _facebookManager = nullptr;
    HealthCheckController* _healthCheckController = nullptr;
    BackendManager* _backendManager = nullptr;
    LoginWatch* _watch = nullptr;
    Ref<BlockInputScreen> _blockInputScreen;

    /// A health check that a tap started is under way.
    bool _isClicked = false;
    /// Present, with input blocked, from the start of a login until the screen stops waiting for it.
    std::optional<Lifetime> _attempt;
};

}  // namespace pawlora
