#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Observable.h"
#include "engine/core/Routine.h"
#include "engine/core/SignalBus.h"

namespace pawlora {

class AccountManager;
class AccountRestController;
class GameConfigManager;
class GamestateManager;
class HealthCheckController;
class IConnection;
class SocialSdk;
struct StatusChangedEventArgs;

/// Everything between the start of the game and a ready connection: waits for the game API, creates an account or logs
/// in, links the social login, connects, and does it again when the connection is lost or refused. The game never waits
/// for any of it.
class BackendManager final : public engine::Object {
public:
    /// The game API's statuses that mean something.
    enum ResponseCode {
        AccountMovedToNewUserId = 308,
        AccountError = 400,
        FacebookAccountAlreadyLinked = 400,
        UserNotFound = 404,
        AccountExists = 409,
        FacebookAccountExists = 409,
    };

    BackendManager(AccountManager& accounts, GameConfigManager& config, HealthCheckController& healthCheck,
                   AccountRestController& api, IConnection& connection, engine::SignalBus& signals,
                   GamestateManager& gamestate, SocialSdk& socialSdk);

    /// Called once. The callback gets false for each failed health check, and true each time a connection is ready.
    void StartConnections(std::function<void(bool)> callback);
    /// Without `reconnect`, a connection that is ready is left as it is.
    void ConnectToServer(bool reconnect);
    /// Leaves the account and its progress behind, and starts a new one.
    void LogoutFromFacebook();

    engine::Observable<bool> IsConnectedToGameServer;
    engine::Observable<bool> IsLoggedToGameAPI;

    /// The connection is ready: also one that was lost and has come back, while a login's requests are still on their
    /// way. A login that went over to another account is done only once the gamestate manager has taken in that
    /// account's copy.
    engine::Event<> FinishedLoggingInProcessAction;
    /// The game API has linked the social login or logged in with it, and the connection for it is asked for next.
    engine::Event<> SocialLoginAnswered;
    /// The game API does not know the account that the social login was to log in to: the login is over, and a new
    /// account is made.
    engine::Event<> SocialLoginRefused;
    engine::Event<> FinishedLoggingOutProcessAction;
    engine::Event<> EncounteredServerErrorAction;

private:
    void CheckInstallationId();
    void Login();
    void CreateAccount();
    void LoginWithInstallationId();
    void LoginWithFacebook(bool reconnect);
    void LinkWithFacebook();
    void HandleFacebookAccountExistsError(const std::string& reply);
    void HandleGamestateConflict();
    void ResetAccount();
    /// Logs `reason`, and that `next` follows after the pause, as `then`.
    void LoginAgainAfterPause(std::string_view reason, std::string_view then, void (BackendManager::*next)());
    void Logout() { IsLoggedToGameAPI.Set(false); }
    void OnConnectionStatusChanged(const StatusChangedEventArgs& status);
    void OnConnectionSetup();

    AccountManager& _accounts;
    GameConfigManager& _config;
    HealthCheckController& _healthCheck;
    AccountRestController& _api;
    IConnection& _connection;
    engine::SignalBus& _signals;
    GamestateManager& _gamestate;
    SocialSdk& _socialSdk;
    engine::Event<bool> _connectionResult;
    /// Grows with each login that the backend turns down, up to a minute; a ready connection sets it back.
    engine::Seconds _loginPause;
    engine::RoutineHandle _nextLogin;
    /// At most one reconnection waits at a time.
    engine::RoutineHandle _reconnection;
    /// From the move to the account that a social login belongs to until a login answers for it: the session that we
    /// hold, and any connection made with it, are the account's that the device has left.
    bool _isGoingOver = false;
};

}  // namespace pawlora
