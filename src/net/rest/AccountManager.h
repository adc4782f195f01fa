#pragma once

#include <string_view>

#include "net/rest/AccountModel.h"

namespace engine {
class SecureSettings;
}

namespace pawlora {

/// Answers for the account, and keeps its user and the installation's credentials in the encrypted settings.
class AccountManager {
public:
    static constexpr const char* KEY_NAME_USER = "User";
    static constexpr const char* KEY_NAME_LOCAL_INFO = "LocalInfo";

    AccountManager(AccountModel& model, engine::SecureSettings& store) : _model(model), _store(store) {}

    /// 0 without a user. Throws for an id that is not a number.
    int UserId() const;
    /// Nothing for an id that ParseUserId refuses; 0 without a user.
    std::optional<int> ReadUserId() const;
    std::string UserIdText() const { return _model.UserIdText(); }
    /// False after a restart, until the next login.
    bool IsLoggedIn() const { return _model.Account.JWT.has_value(); }
    bool HasAccountInfo() const { return _model.HasUserInfo() && _model.HasInstallationId(); }
    const std::string& InstallationId() const { return _model.LocalInfo.InstallationId; }
    const GameServer& GameServerInfo() const { return _model.Account.GameServer; }

    bool HasFacebookLink() const { return _model.HasFacebookLink(); }
    /// Saves, so that the next start logs in the same way.
    void SetHasFacebookLink(bool isLinked);
    void SetFacebookToken(std::string token) { _model.LocalInfo.FacebookToken = std::move(token); }

    void SaveUserInfo();
    /// Makes an installation id when none is stored. A stored text that cannot be read is set aside.
    void LoadUserInfo();
    /// A new installation id, and no link. The social token stays.
    void ResetLocalInfo();
    /// Forgets an account that the game API no longer knows.
    void DropUser() { _model.Account = {}; }
    void ClearUserInfo();

private:
    AccountModel& _model;
    engine::SecureSettings& _store;
};

}  // namespace pawlora
