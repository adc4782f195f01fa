/*
 * Turns health checks and account operations into HTTP requests, and returns each request's
 * CallbackPackage so that the caller can add handlers of its own. Account requests are tied to the
 * current round by OfThisRound. Where the reply carries an account, AdoptingReply stores it in the
 * shared model, from which later requests take their user id and bearer token.
 */
#include "net/backend/RestControllers.h"

#include "engine/core/EnumNames.h"
#include "net/rest/AccountManager.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {
namespace {

using engine::Json;

constexpr int AccountRetryCount = 9999;
constexpr const char* DefaultAvatarUrl = "url";
constexpr const char* DefaultDisplayName = "Pawlora";

std::string NameOf(LoginMethod method) {
    // The enumerator's own spelling goes into the request paths, so renaming LoginMethod::facebook
    // would change the URL that is asked for.
    return std::string(engine::EnumName(method));
}

}  // namespace

CallbackPackage& HealthCheckController::HealthCheck(int retryCount) {
    // Not tied to a round, unlike the account requests.
    return _client.MakeRequest({.Endpoint = _settings.HealthCheckEP, .Method = "GET", .RetryCount = retryCount});
}

CallbackPackage& AccountRestController::CreateAccount() {
    const Json body = Json::Object({{"installation_id", _accounts.InstallationId()},
                                    {"avatar_url", DefaultAvatarUrl},
                                    {"display_name", DefaultDisplayName}});
    return AdoptingReply(Post(_settings.AccountCreateEP, {}, body));
}

CallbackPackage& AccountRestController::LoginWithInstallationId() {
    const Json body = Json::Object({{"installation_id", _accounts.InstallationId()}});
    // This handler counts on AdoptingReply having put its own on the request first: the user that
    // it reads is the one from this reply, and value() would throw if there were none.
    return AdoptingReply(Post(_settings.AccountLoginWithIDEP, {_model.UserIdText()}, body)).OnSuccess([this] {
        _gamestate.SetUserId(_model.Account.User.value().UserId);
        _accounts.SaveUserInfo();
    });
}

CallbackPackage& AccountRestController::LoginWithFacebook() {
    // The path names the user that the model holds at the time of the call. After ChangeUserId has
    // succeeded, that is the account being moved to.
    return AdoptingReply(Post(_settings.AccountLoginFacebookEP, {_model.UserIdText()}, SocialCredentials()));
}

CallbackPackage& AccountRestController::AttachAdditionalLogin(LoginMethod method) {
    // The link is noted before the handlers that the caller adds. With it set and the social SDK
    // logged in, BackendManager::Login chooses the social login.
    return Post(_settings.AccountAttachLoginEP, {_model.UserIdText(), NameOf(method)}, SocialCredentials(),
                BearerToken())
        .OnSuccess([this] { _accounts.SetHasFacebookLink(true); });
}

CallbackPackage& AccountRestController::ChangeUserId(const std::string& newUserId, LoginMethod method) {
    // The new id comes first in the path, then the one being left. Success replaces only the id in
    // the model: the token remains the old account's until a login's reply is adopted. The id is
    // captured by value because the caller's string may be gone when the reply comes.
    return Post(_settings.AccountOverwriteGamestateEP, {newUserId, _model.UserIdText(), NameOf(method)},
                SocialCredentials(), BearerToken())
        .OnSuccess([this, newUserId] { _model.Account.User.value().UserId = newUserId; });
}

CallbackPackage& AccountRestController::RemoveAdditionalLogin(LoginMethod method) {
    // The installation id travels in the query, as this request has no body.
    return OfThisRound(_client.MakeRequest({.Endpoint = _settings.AccountRemoveLoginEP,
                                            .Method = "DELETE",
                                            .PathParams = {_model.UserIdText(), NameOf(method)},
                                            .QueryParams = {{"current_installation_id", _accounts.InstallationId()}},
                                            .AuthToken = BearerToken(),
                                            .RetryCount = AccountRetryCount}));
}

CallbackPackage& AccountRestController::CreateAccountByUsername() {
    const Json body = Json::Object({{"avatar_url", DefaultAvatarUrl}, {"display_name", DefaultDisplayName}});
    return AdoptingReply(Post(_settings.AccountCreateUsernameEP, {}, body));
}

CallbackPackage& AccountRestController::LoginWithUsername() {
    // Needs an account in the model, or value() throws. The reply is not adopted, so the model
    // keeps the account that it has.
    const User& user = _model.Account.User.value();
    const Json body = Json::Object({{"avatar_url", user.AvatarUrl}, {"display_name", user.DisplayName}});
    return Post(_settings.AccountLoginWithUsernameEP, {user.UserId}, body);
}

CallbackPackage& AccountRestController::Post(const std::string& endpoint, std::vector<std::string> pathParams,
                                             Json body, std::string authToken) {
    return OfThisRound(_client.MakeRequest({.Endpoint = endpoint,
                                            .Method = "POST",
                                            .PathParams = std::move(pathParams),
                                            .Body = std::move(body),
                                            .AuthToken = std::move(authToken),
                                            .RetryCount = AccountRetryCount}));
}

CallbackPackage& AccountRestController::OfThisRound(CallbackPackage& request) {
    // The round is copied when the request is made. A request from round 3 no longer matches once
    // _round is 4, and its handlers are then left out.
    return request.OnlyWhile([this, round = _round] { return _round == round; });
}

// A reply without a user, kept, would have the next login asked for at a path without one.
CallbackPackage& AccountRestController::AdoptingReply(CallbackPackage& request) {
    return request.OnSuccess([this](const std::string& reply) {
        // Parsed into a local first: a reply that cannot be read, or that has no user, throws
        // before the model is touched, and the account held so far stays.
        Account account = Json::Parse(reply).As<Account>();
        if (!account.User) throw engine::JsonError(R"(there is no "user")");
        _model.Account = std::move(account);
    });
}

Json AccountRestController::SocialCredentials() const {
    return Json::Object({{"access_token", _model.LocalInfo.FacebookToken}});
}

std::string AccountRestController::BearerToken() const {
    // An account without a JWT gives a default one's token here, where value() would throw.
    return _model.Account.JWT.value_or(Jwt{}).Token;
}

}  // namespace pawlora
