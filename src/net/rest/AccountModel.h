#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/client/IConnection.h"

namespace engine {
class Json;
}

namespace pawlora {

/// The one reading of a user id that comes from outside: a 32-bit number that is not negative, in plain decimal digits
/// without leading zeros, so that the REST paths, which carry the text, and the game server, which takes the number,
/// name the same account. Nothing for any other text.
std::optional<int> ParseUserId(std::string_view text);

/// Spelled as in the game API's paths.
enum class LoginMethod { installation_id, facebook, username };

struct User {
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> DisplayName;
    std::optional<std::string> RealName;
    std::string UserId;  ///< As ParseUserId takes it: a user whose id it refuses cannot be read.

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
};

/// The bearer token. Its expiry is not looked at, and it is never stored.
struct Jwt {
    std::string Token;
};

/// The game API's reply to a creation or a login.
struct Account {
    pawlora::GameServer GameServer;
    std::optional<pawlora::User> User;
    std::optional<Jwt> JWT;

    void ReadJson(const engine::Json& json);
};

/// The reply when a social login already belongs to somebody.
struct AttachAdditionalLoginResponse {
    std::string UserId;  ///< As in User.

    void ReadJson(const engine::Json& json);
};

/// The credentials of this installation. None of them may be logged.
struct LocalInfo {
    std::string InstallationId;
    std::string FacebookToken;
    bool HasFacebookLink = false;

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
};

struct AccountModel {
    pawlora::Account Account;
    pawlora::LocalInfo LocalInfo;

    bool HasUserInfo() const { return Account.User.has_value(); }
    bool HasInstallationId() const { return !LocalInfo.InstallationId.empty(); }
    bool HasFacebookLink() const { return LocalInfo.HasFacebookLink; }
    /// Empty without a user.
    std::string UserIdText() const { return Account.User ? Account.User->UserId : ""; }
    void Clear() { *this = {}; }
};

}  // namespace pawlora
