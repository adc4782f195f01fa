/*
 * Maps the account records to and from JSON and decides which texts count as a user id. Both
 * records that carry an id read it through one checked helper, so a refused id fails the whole
 * read with a JsonError. For stored data, AccountManager catches that error and sets the text
 * aside.
 */
#include "net/rest/AccountModel.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

namespace {

std::string ReadUserId(const Json& json) {
    std::string userId;
    json.Read("user_id", userId);
    if (!ParseUserId(userId)) throw engine::JsonError(fmt::format("user_id: {:?} is not a user id", userId));
    return userId;
}

}  // namespace

std::optional<int> ParseUserId(std::string_view text) {
    const std::optional<int> id = engine::ParseInt(text);
    // Writing the number back and comparing refuses other spellings of it: "007" parses to 7,
    // which gives "7" and not the same text.
    if (!id || *id < 0 || std::to_string(*id) != text) return {};
    return id;
}

Json User::ToJson() const {
    // These keys must match those in ReadJson, because a stored user is read back by it.
    return Json::Object(
        {{"avatar_url", AvatarUrl}, {"display_name", DisplayName}, {"real_name", RealName}, {"user_id", UserId}});
}

void User::ReadJson(const Json& json) {
    json.Read("avatar_url", AvatarUrl);
    json.Read("display_name", DisplayName);
    json.Read("real_name", RealName);
    // Read last, and it may throw after the other fields have changed, so a record whose read
    // failed should not be used.
    UserId = ReadUserId(json);
}

void Account::ReadJson(const Json& json) {
    const Json& server = json["gameserver"];
    server.Read("group_id", GameServer.GroupId);
    server.Read("host", GameServer.Host);
    server.Read("ports", GameServer.Ports);
    server.Read("sid", GameServer.SessionId);
    json.Read("user", User);
    // JWT is touched only when the reply has a token, and its presence is what IsLoggedIn tests.
    if (const Json* token = json.Find("jwt_token")) JWT = Jwt{token->IsString() ? token->AsString() : ""};
}

void AttachAdditionalLoginResponse::ReadJson(const Json& json) {
    UserId = ReadUserId(json);
}

Json LocalInfo::ToJson() const {
    return Json::Object({{"InstallationId", InstallationId},
                         {"FacebookToken", FacebookToken.empty() ? Json() : Json(FacebookToken)},
                         {"HasFacebookLink", HasFacebookLink}});
}

void LocalInfo::ReadJson(const Json& json) {
    // The keys are those of ToJson; renaming one would lose what existing installations have
    // stored.
    json.Read("InstallationId", InstallationId);
    json.Read("FacebookToken", FacebookToken);
    json.Read("HasFacebookLink", HasFacebookLink);
}

}  // namespace pawlora
