#pragma once

#include "engine/core/Object.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

class BackendManager;
class FacebookManager;
class GamestateManager;

/// Follows a social login to its end, which may come long after the screen stopped waiting for it, and tells the
/// player how it ended. It is done once the game API has answered it, the connection that the answer asks for is ready
/// and, if the login went over to another account, that account's copy is in: only then does "Welcome!" show. A login
/// that no screen started, as one at start-up that goes over to another account, is announced in the same way.
class LoginWatch final : public engine::Object {
public:
    enum class State {
        None,
        /// A screen waits for the login, with input blocked.
        OnScreen,
        /// The screen stopped waiting, and the backend carries on.
        HandedBack,
    };

    LoginWatch(FacebookManager& facebook, BackendManager& backend, GamestateManager& gamestate,
               engine::SignalBus& signals);

    State Current() const { return _state; }
    /// A login that replaces any that was handed back.
    void BeginOnScreen();
    /// The screen stops waiting. Once the social network has said yes the login goes on, else it is over.
    void HandBack();

    /// The screen need no longer wait: the login has ended, or has been handed back.
    engine::Event<> LeftScreen;

private:
    /// How far a watched login has come.
    enum class Step {
        /// The game API has not answered yet, and a connection that comes back meanwhile is the one left behind.
        Requests,
        /// Answered, and the connection for it is on its way.
        Connection,
        /// Connected: done unless another account's copy is still awaited.
        Connected,
    };

    void OnAnswered();
    void OnConnectionReady();
    void OnServerCopyTakenIn(bool isAnotherAccount);
    void OnFailure();
    void OnSocialLoginFailed();
    void SucceedIfComplete();
    void Succeed();
    void MoveTo(State state);

    FacebookManager& _facebook;
    GamestateManager& _gamestate;
    State _state = State::None;
    Step _step = Step::Requests;
};

}  // namespace pawlora
