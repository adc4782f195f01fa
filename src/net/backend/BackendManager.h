#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Observable.h"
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

    engine::Event<> FinishedLoggingInProcessAction;
    /// Another account's progress has replaced ours after a login that went over to it, just before that login's
    /// FinishedLoggingInProcessAction.
    engine::Event<> WentOverToAnotherAccount;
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
    void LoginAgainAfterPause(std::string_view reason, void (BackendManager::*next)());
    void Logout() { IsLoggedToGameAPI.Set(false); }
    void OnConnectionStatusChanged(const StatusChangedEventArgs& status);
    void OnConnectionSetup();
    void FinishLoggingInOnceServerCopyIsIn(bool isAnotherAccount);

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
    float _loginPauseSeconds;
    engine::RoutineHandle _nextLogin;
    /// At most one reconnection waits at a time.
    engine::RoutineHandle _reconnection;
    /// Present while the login waits for the server's copy of the account's gamestate, which replaces ours.
    std::optional<engine::Lifetime> _serverCopyWait;
};

}  // namespace pawlora
