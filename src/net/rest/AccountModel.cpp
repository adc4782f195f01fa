#include "net/rest/AccountModel.h"

#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

Json User::ToJson() const {
    return Json::Object(
        {{"avatar_url", AvatarUrl}, {"display_name", DisplayName}, {"real_name", RealName}, {"user_id", UserId}});
}

void User::ReadJson(const Json& json) {
    json.Read("avatar_url", AvatarUrl);
    json.Read("display_name", DisplayName);
    json.Read("real_name", RealName);
    json.Read("user_id", UserId);
}

void Account::ReadJson(const Json& json) {
    const Json& server = json["gameserver"];
    server.Read("group_id", GameServer.GroupId);
    server.Read("host", GameServer.Host);
    server.Read("ports", GameServer.Ports);
    server.Read("sid", GameServer.SessionId);
    json.Read("user", User);
    if (const Json* token = json.Find("jwt_token")) JWT = Jwt{token->IsString() ? token->AsString() : ""};
}

void AttachAdditionalLoginResponse::ReadJson(const Json& json) {
    json.Read("user_id", UserId);
}

Json LocalInfo::ToJson() const {
    return Json::Object({{"InstallationId", InstallationId},
                         {"FacebookToken", FacebookToken.empty() ? Json() : Json(FacebookToken)},
                         {"HasFacebookLink", HasFacebookLink}});
}

void LocalInfo::ReadJson(const Json& json) {
    json.Read("InstallationId", InstallationId);
    json.Read("FacebookToken", FacebookToken);
    json.Read("HasFacebookLink", HasFacebookLink);
}

}  // namespace pawlora
