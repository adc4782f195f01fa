#include "net/backend/BackendManager.h"

#include <algorithm>

#include "app/config/GameConfigManager.h"
#include "contracts/SocialSignals.h"
#include "engine/core/Log.h"
#include "net/backend/RestControllers.h"
#include "net/backend/outside/SocialSdk.h"
#include "net/rest/AccountManager.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {
namespace {

constexpr int HealthCheckRetryCount = 99999;
constexpr engine::Seconds ReconnectDelay = engine::RealSeconds(5);
constexpr engine::Seconds FirstLoginPause = engine::RealSeconds(1);
constexpr engine::Seconds LongestLoginPause = engine::RealSeconds(60);
constexpr std::string_view NewAccount = "a new account";
constexpr std::string_view NewLogin = "a new login";

}  // namespace

BackendManager::BackendManager(AccountManager& accounts, GameConfigManager& config, HealthCheckController& healthCheck,
                               AccountRestController& api, IConnection& connection, engine::SignalBus& signals,
                               GamestateManager& gamestate, SocialSdk& socialSdk)
    : IsConnectedToGameServer(connection.Ready()),
      IsLoggedToGameAPI(accounts.IsLoggedIn()),
      _accounts(accounts),
      _config(config),
      _healthCheck(healthCheck),
      _api(api),
      _connection(connection),
      _signals(signals),
      _gamestate(gamestate),
      _socialSdk(socialSdk),
      _loginPause(FirstLoginPause) {
    connection.ConnectionStatusChanged.Subscribe(*this, &BackendManager::OnConnectionStatusChanged);
}

void BackendManager::StartConnections(std::function<void(bool)> callback) {
    _connectionResult.Subscribe(*this, std::move(callback));
    _signals.Subscribe<FacebookLoggedInSignal>(*this, &BackendManager::LinkWithFacebook);
    _accounts.LoadUserInfo();
    _config.LoadLocalGameConfig();

    const auto reportFailure = [this] { _connectionResult.Invoke(false); };
    _healthCheck.HealthCheck(HealthCheckRetryCount)
        .OnSuccess([this] { CheckInstallationId(); })
        .OnNetworkError(reportFailure)
        .OnFailure(reportFailure);
}

void BackendManager::CheckInstallationId() {
    if (_accounts.HasAccountInfo()) return Login();
    CreateAccount();
}

void BackendManager::Login() {
    if (_socialSdk.IsLoggedIn() && _accounts.HasFacebookLink()) return LoginWithFacebook(false);
    LoginWithInstallationId();
}

void BackendManager::CreateAccount() {
    _api.CreateAccount()
        .OnSuccess([this] {
            _accounts.SaveUserInfo();
            Login();
        })
        .OnCode(AccountExists, [] {})
        .OnFailure([this] { EncounteredServerErrorAction.Invoke(); });
}

void BackendManager::LoginWithInstallationId() {
    _api.LoginWithInstallationId()
        .OnSuccess([this] {
            _isGoingOver = false;
            IsLoggedToGameAPI.Set(true);
            if (_socialSdk.IsLoggedIn() && !_accounts.HasFacebookLink()) return LinkWithFacebook();
            ConnectToServer(false);
        })
        .OnCode(AccountError,
                [this] {
                    LoginAgainAfterPause("The game API refused the login (400)", NewAccount,
                                         &BackendManager::ResetAccount);
                })
        .OnCode(UserNotFound,
                [this] {
                    LoginAgainAfterPause("The game API does not know the account (404)", NewAccount,
                                         &BackendManager::ResetAccount);
                })
        .OnCode(AccountMovedToNewUserId, [this] { HandleGamestateConflict(); });
}

void BackendManager::LoginWithFacebook(bool reconnect) {
    _api.LoginWithFacebook()
        .OnSuccess([this, reconnect] {
            _isGoingOver = false;
            IsLoggedToGameAPI.Set(true);
            SocialLoginAnswered.Invoke();
            ConnectToServer(reconnect);
        })
        .OnCode(AccountMovedToNewUserId, [this] { HandleGamestateConflict(); })
        .OnCode(UserNotFound,
                [this] {
                    LoginAgainAfterPause("The game API does not know the social login's account (404)", NewAccount,
                                         &BackendManager::ResetAccount);
                    SocialLoginRefused.Invoke();
                })
        .OnFailure([this] { EncounteredServerErrorAction.Invoke(); })
        // Without an account in it, the answer logs in to nothing, and the login is over as after a server error.
        .OnUnusableReply([this] { EncounteredServerErrorAction.Invoke(); });
}

void BackendManager::LinkWithFacebook() {
    _api.AttachAdditionalLogin(LoginMethod::facebook)
        .OnSuccess([this] {
            _gamestate.SaveGamestateToBuffer();
            SocialLoginAnswered.Invoke();
            ConnectToServer(false);
        })
        .OnCode(FacebookAccountExists, [this](const std::string& reply) { HandleFacebookAccountExistsError(reply); })
        .OnCode(FacebookAccountAlreadyLinked,
                [this] {
                    _accounts.SetHasFacebookLink(true);
                    LoginWithFacebook(false);
                })
        .OnFailure([this] { EncounteredServerErrorAction.Invoke(); });
}

// The player has played elsewhere before: this installation goes over to that account.
void BackendManager::HandleFacebookAccountExistsError(const std::string& reply) {
    // The move cannot be taken back, and an account that the reply does not name plainly could never be connected to.
    AttachAdditionalLoginResponse owner;
    try {
        owner.ReadJson(engine::Json::Parse(reply));
    } catch (const engine::JsonError& error) {
        engine::Log::Warning(
            "[BackendManager] The reply that names the social login's account cannot be read ({}); "
            "staying with this account",
            error.what());
        return EncounteredServerErrorAction.Invoke();
    }
    _api.ChangeUserId(owner.UserId, LoginMethod::facebook)
        .OnSuccess([this] {
            // From here on our progress is not the account's, and stays off it until the account's own is in.
            _gamestate.AwaitServerCopy();
            _isGoingOver = true;
            _accounts.SetHasFacebookLink(true);
            LoginWithFacebook(true);
        })
        .OnFailure([this] { EncounteredServerErrorAction.Invoke(); });
}

void BackendManager::HandleGamestateConflict() {
    IsLoggedToGameAPI.Set(true);
    _gamestate.ClearBuffer();
    _gamestate.RequestGamestateFromServer();
}

void BackendManager::ResetAccount() {
    Logout();
    _isGoingOver = false;
    _accounts.DropUser();
    _accounts.ResetLocalInfo();
    CreateAccount();
}

// A backend that turns every login down would otherwise be asked again at once, for ever, and the store rewritten
// with each new account. The game plays on offline meanwhile.
void BackendManager::LoginAgainAfterPause(std::string_view reason, std::string_view then,
                                          void (BackendManager::*next)()) {
    Logout();
    engine::Log::Warning("[BackendManager] {}; {} in {} s", reason, then, _loginPause.Value);
    _nextLogin.Stop();
    _nextLogin = After(_loginPause, [this, next] { (this->*next)(); });
    _loginPause.Value = std::min(_loginPause.Value * 2, LongestLoginPause.Value);
}

void BackendManager::ConnectToServer(bool reconnect) {
    if (_connection.Ready() && !reconnect) return FinishedLoggingInProcessAction.Invoke();
    _reconnection.Stop();
    if (reconnect) _connection.CloseConnection();
    // A ticket that named the new account with the old one's session would be turned away, or let in to the old
    // account.
    if (_isGoingOver) {
        return LoginAgainAfterPause("The session is the account's that the device has left", NewLogin,
                                    &BackendManager::CheckInstallationId);
    }
    const std::optional<int> userId = _accounts.ReadUserId();
    if (!userId) {
        return engine::Log::Warning(
            "[BackendManager] The account's \"user_id\" {:?} is not a 32-bit decimal number; playing offline",
            _accounts.UserIdText());
    }
    _connection.SetupConnection(*userId, _accounts.GameServerInfo());
}

// A login that the screen gave up on may still have replies on the way. They are the old account's, and would take the
// game back to it.
void BackendManager::LogoutFromFacebook() {
    _nextLogin.Stop();
    _api.AbandonRequestsUnderWay();
    FinishedLoggingOutProcessAction.Invoke();
    _connection.CloseConnection();
    _accounts.ClearUserInfo();
    ResetAccount();
    _gamestate.ResetGamestate();
}

void BackendManager::OnConnectionStatusChanged(const StatusChangedEventArgs& status) {
    if (status.Connecting) return;
    if (status.Ready) return OnConnectionSetup();
    if (status.HasBadCredentials) {
        return LoginAgainAfterPause("The game server turned the session away", NewLogin,
                                    &BackendManager::CheckInstallationId);
    }
    // A move to another server looks like a loss too, and is often followed by one.
    if (_accounts.IsLoggedIn()) {
        _reconnection.Stop();
        _reconnection = After(ReconnectDelay, [this] { ConnectToServer(false); });
    }
    IsConnectedToGameServer.Set(false);
}

void BackendManager::OnConnectionSetup() {
    _loginPause = FirstLoginPause;
    _reconnection.Stop();
    FinishedLoggingInProcessAction.Invoke();
    // The copy that the move waits for would come from the account left behind, and be taken as the new one's.
    if (!_isGoingOver) _gamestate.CheckIfShouldRequestGamestateFromServer();
    _connectionResult.Invoke(true);
    IsConnectedToGameServer.Set(true);
}

}  // namespace pawlora
