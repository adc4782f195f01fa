#include "net/social/LoginWatch.h"

#include "contracts/SocialSignals.h"
#include "net/backend/BackendManager.h"
#include "net/social/FacebookManager.h"
#include "net/social/SocialDialogs.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

LoginWatch::LoginWatch(FacebookManager& facebook, BackendManager& backend, GamestateManager& gamestate,
                       engine::SignalBus& signals)
    : _facebook(facebook), _gamestate(gamestate) {
    backend.SocialLoginAnswered.Subscribe(*this, &LoginWatch::OnAnswered);
    backend.FinishedLoggingInProcessAction.Subscribe(*this, &LoginWatch::OnConnectionReady);
    backend.EncounteredServerErrorAction.Subscribe(*this, &LoginWatch::OnFailure);
    backend.SocialLoginRefused.Subscribe(*this, &LoginWatch::OnFailure);
    // The replies of a login that the player logged out of belong to the account left behind.
    backend.FinishedLoggingOutProcessAction.Subscribe(*this, [this] { MoveTo(State::None); });
    gamestate.ServerCopyTakenIn.Subscribe(*this, &LoginWatch::OnServerCopyTakenIn);
    gamestate.ServerCopyRefused.Subscribe(*this, &LoginWatch::OnFailure);
    signals.Subscribe<FacebookLoginFailedSignal>(*this, &LoginWatch::OnSocialLoginFailed);
}

void LoginWatch::BeginOnScreen() {
    MoveTo(State::OnScreen);
    _step = Step::Requests;
}

void LoginWatch::HandBack() {
    if (_state != State::OnScreen) return;
    MoveTo(_facebook.IsLoggedIn() ? State::HandedBack : State::None);
}

void LoginWatch::OnAnswered() {
    if (_state != State::None && _step == Step::Requests) _step = Step::Connection;
}

void LoginWatch::OnConnectionReady() {
    if (_state == State::None || _step == Step::Requests) return;
    _step = Step::Connected;
    SucceedIfComplete();
}

// The screens that came before were decided from progress that is no longer the player's, so the game starts again
// from the first one, whether or not a login was watched.
void LoginWatch::OnServerCopyTakenIn(bool isAnotherAccount) {
    if (_state != State::None) return SucceedIfComplete();
    if (isAnotherAccount) Succeed();
}

// On screen, the player hears that the backend could not be reached. Later, after the screen said so already, the
// player hears that the login is over and that the device has kept what it had.
void LoginWatch::OnFailure() {
    const State state = _state;
    MoveTo(State::None);
    if (state == State::OnScreen) CommonWindowManager::Show<NoConnectionWindow>();
    if (state == State::HandedBack) CommonWindowManager::Show<LoginUnfinishedWindow>();
}

void LoginWatch::OnSocialLoginFailed() {
    if (_state == State::OnScreen) MoveTo(State::None);
}

void LoginWatch::SucceedIfComplete() {
    if (_step == Step::Connected && !_gamestate.ShouldRequestGamestateFromServer()) Succeed();
}

void LoginWatch::Succeed() {
    MoveTo(State::None);
    CommonWindowManager::Show<LoginSuccessfulWindow>();
}

void LoginWatch::MoveTo(State state) {
    const bool leavesScreen = _state == State::OnScreen && state != State::OnScreen;
    _state = state;
    if (leavesScreen) LeftScreen.Invoke();
}

}  // namespace pawlora
