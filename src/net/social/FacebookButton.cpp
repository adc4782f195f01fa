#include "net/social/FacebookButton.h"

#include "app/windows/BlockInputScreen.h"
#include "contracts/SocialSignals.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "net/backend/BackendManager.h"
#include "net/backend/RestControllers.h"
#include "net/social/FacebookManager.h"
#include "net/social/SocialDialogs.h"

namespace pawlora {

static const RegisterComponent<FacebookButton> registerFacebookButton{"FacebookButton"};

static constexpr engine::Seconds LongestLogin = engine::RealSeconds(15);

void FacebookButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("buttonDescription", _buttonDescription);
    fields("loggedInIds", _loggedInIds);
    fields("loggedOutIds", _loggedOutIds);
    fields("sourceScreen", _sourceScreen);
}

void FacebookButton::Construct(FacebookManager& facebook, HealthCheckController& healthCheck, SignalBus& signals,
                               BlockInputScreen& blockInput, BackendManager& backend) {
    _facebookManager = &facebook;
    _healthCheckController = &healthCheck;
    _blockInputScreen = blockInput;
    _backendManager = &backend;

    _button->Clicked.Subscribe(*this, &FacebookButton::OnButtonClicked);
    facebook.OnInitCompleted.Subscribe(*this, &FacebookButton::UpdateView);
    backend.FinishedLoggingOutProcessAction.Subscribe(*this, &FacebookButton::UpdateView);
    signals.Subscribe<FacebookLoginFailedSignal>(*this, &FacebookButton::EndAttempt);
    UpdateView();
}

// The back key can close the button's window in the middle of a login, and then nobody else would unblock.
void FacebookButton::OnDestroy() {
    HandOverUnfinishedLogin();
    EndAttempt();
}

void FacebookButton::UpdateView() {
    _buttonDescription->SetIDS(_facebookManager->IsLoggedIn() ? _loggedInIds : _loggedOutIds);
}

void FacebookButton::OnButtonClicked() {
    if (_isClicked) return;
    if (!_backendManager->IsLoggedToGameAPI.Value()) return ShowNoConnectionWindow();

    const auto whileAlive = [self = Ref(this)](auto action) -> CallbackPackage::Callback {
        return [self, action] {
            if (self) std::invoke(action, *self);
        };
    };
    _isClicked = true;
    _healthCheckController->HealthCheck(0)
        .OnAny(whileAlive([](FacebookButton& self) { self._isClicked = false; }))
        .OnSuccess(whileAlive(&FacebookButton::OnBackendReached))
        .OnNetworkError(whileAlive(&FacebookButton::ShowNoConnectionWindow));
}

void FacebookButton::OnBackendReached() {
    if (_facebookManager->IsLoggedIn()) return CommonWindowManager::Show<LogoutWindow>();
    Login();
}

void FacebookButton::Login() {
    _facebookManager->ForgetLateLogin();
    Lifetime& attempt = _attempt.emplace();
    _backendManager->EncounteredServerErrorAction.Subscribe(attempt, [this] { ShowNoConnectionWindow(); });
    _backendManager->FinishedLoggingInProcessAction.Subscribe(attempt, [this] { OnLoginProcessActionFinished(); });
    // Requests and connections are tried again without end, and the screen must not stay blocked for as long.
    attempt.After(LongestLogin, [this] {
        engine::Log::Info("[FacebookButton] The login has taken {} s; the screen is given back, and the login goes on",
                          LongestLogin.Value);
        HandOverUnfinishedLogin();
        ShowNoConnectionWindow();
    });
    _blockInputScreen->Block();
    _facebookManager->SetLoginOnScreen(true);
    _facebookManager->Login(_sourceScreen);
}

void FacebookButton::EndAttempt() {
    if (!_attempt) return;
    if (_blockInputScreen) _blockInputScreen->Unblock();
    _facebookManager->SetLoginOnScreen(false);
    _attempt.reset();
}

// Once the social network has said yes, the backend carries on until it is done, and may go over to another account
// and its progress. The player hears of it when it ends well, and the game starts again with the account as it stands.
void FacebookButton::HandOverUnfinishedLogin() {
    if (!_attempt || !_facebookManager->IsLoggedIn()) return;
    FacebookManager& facebook = *_facebookManager;
    Lifetime& late = facebook.KeepLateLogin();
    _backendManager->FinishedLoggingInProcessAction.Subscribe(late, [&facebook] {
        facebook.ForgetLateLogin();
        CommonWindowManager::Show<LoginSuccessfulWindow>();
    });
    _backendManager->EncounteredServerErrorAction.Subscribe(late, [&facebook] { facebook.ForgetLateLogin(); });
}

void FacebookButton::OnLoginProcessActionFinished() {
    EndAttempt();
    UpdateView();
    CommonWindowManager::Show<LoginSuccessfulWindow>();
}

void FacebookButton::ShowNoConnectionWindow() {
    EndAttempt();
    CommonWindowManager::Show<NoConnectionWindow>();
}

}  // namespace pawlora
