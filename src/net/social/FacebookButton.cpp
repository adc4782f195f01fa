#include "net/social/FacebookButton.h"

#include "app/windows/BlockInputScreen.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "net/backend/BackendManager.h"
#include "net/backend/RestControllers.h"
#include "net/social/FacebookManager.h"
#include "net/social/LoginWatch.h"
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

void FacebookButton::Construct(FacebookManager& facebook, HealthCheckController& healthCheck,
                               BlockInputScreen& blockInput, BackendManager& backend, LoginWatch& watch) {
    _facebookManager = &facebook;
    _healthCheckController = &healthCheck;
    _blockInputScreen = blockInput;
    _backendManager = &backend;
    _watch = &watch;

    _button->Clicked.Subscribe(*this, &FacebookButton::OnButtonClicked);
    facebook.OnInitCompleted.Subscribe(*this, &FacebookButton::UpdateView);
    backend.FinishedLoggingOutProcessAction.Subscribe(*this, &FacebookButton::UpdateView);
    // A login may be linked long after the screen stopped waiting for it, or without a tap at all.
    backend.FinishedLoggingInProcessAction.Subscribe(*this, &FacebookButton::UpdateView);
    UpdateView();
}

// The back key can close the button's window in the middle of a login, and then nobody else would unblock.
void FacebookButton::OnDestroy() {
    if (_attempt) _watch->HandBack();
    EndAttempt();
}

void FacebookButton::UpdateView() {
    _buttonDescription->SetIDS(_facebookManager->IsLinked() ? _loggedInIds : _loggedOutIds);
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

// Logging out of a login that was never linked would leave the progress behind with nobody; logging in again links it.
void FacebookButton::OnBackendReached() {
    if (_facebookManager->IsLinked()) return CommonWindowManager::Show<LogoutWindow>();
    Login();
}

// The watch says how the login ends; the button only waits, and not for longer than a player would.
void FacebookButton::Login() {
    Lifetime& attempt = _attempt.emplace();
    _watch->LeftScreen.Subscribe(attempt, [this] {
        EndAttempt();
        UpdateView();
    });
    // Requests and connections are tried again without end, and the screen must not stay blocked for as long.
    attempt.After(LongestLogin, [this] {
        engine::Log::Info("[FacebookButton] The login has taken {} s; the screen is given back, and the login goes on",
                          LongestLogin.Value);
        _watch->HandBack();
        ShowNoConnectionWindow();
    });
    _blockInputScreen->Block();
    _watch->BeginOnScreen();
    _facebookManager->Login(_sourceScreen);
}

void FacebookButton::EndAttempt() {
    if (!_attempt) return;
    if (_blockInputScreen) _blockInputScreen->Unblock();
    _attempt.reset();
}

void FacebookButton::ShowNoConnectionWindow() {
    EndAttempt();
    CommonWindowManager::Show<NoConnectionWindow>();
}

}  // namespace pawlora
