#pragma once

#include "net/rest/AccountModel.h"
#include "net/rest/RestClient.h"

namespace pawlora {

class AccountManager;
class GamestateManager;

class BaseRestController {
public:
    BaseRestController(GameApiClient& client, RestSettings& settings) : _client(client), _settings(settings) {}

protected:
    RestClient& _client;
    const RestSettings& _settings;
};

class HealthCheckController final : public BaseRestController {
public:
    using BaseRestController::BaseRestController;

    CallbackPackage& HealthCheck(int retryCount);
};

/// The game API's account requests. Each is retried until the network lets it through, and has updated the account
/// model by the time the caller's success callback runs.
class AccountRestController final : public BaseRestController {
public:
    AccountRestController(GameApiClient& client, RestSettings& settings, AccountModel& model,
                          GamestateManager& gamestate, AccountManager& accounts)
        : BaseRestController(client, settings), _model(model), _gamestate(gamestate), _accounts(accounts) {}

    CallbackPackage& CreateAccount();
    CallbackPackage& LoginWithInstallationId();
    CallbackPackage& LoginWithFacebook();
    CallbackPackage& AttachAdditionalLogin(LoginMethod method);
    /// Moves this installation to the account that the social login belongs to.
    CallbackPackage& ChangeUserId(const std::string& newUserId, LoginMethod method);
    CallbackPackage& RemoveAdditionalLogin(LoginMethod method);
    CallbackPackage& CreateAccountByUsername();
    CallbackPackage& LoginWithUsername();
    /// The requests made so far belong to the account that the player is leaving: their replies are not heard.
    void AbandonRequestsUnderWay() { ++_round; }

private:
    CallbackPackage& Post(const std::string& endpoint, std::vector<std::string> pathParams, engine::Json body,
                          std::string authToken = {});
    CallbackPackage& OfThisRound(CallbackPackage& request);
    CallbackPackage& AdoptingReply(CallbackPackage& request);
    engine::Json SocialCredentials() const;
    std::string BearerToken() const;

    AccountModel& _model;
    GamestateManager& _gamestate;
    AccountManager& _accounts;
    /// Grows each time the requests under way are abandoned.
    int _round = 0;
};

}  // namespace pawlora
