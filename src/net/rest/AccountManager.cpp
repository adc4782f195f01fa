/*
 * Keeps the account in memory in step with two JSON texts in the encrypted settings, one for the
 * user and one for the installation. LoadUserInfo is meant to run before the getters are relied
 * on, since it also provides the installation id. The token and the game server are not written,
 * so they last only until the program ends.
 */
#include "net/rest/AccountManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {
namespace {

using engine::Json;

template <class Record>
bool Load(engine::SecureSettings& store, const char* key, Record& record) {
    // A missing or empty entry is no error; the caller just learns that nothing was loaded.
    if (!store.HasNonEmptyKey(key)) return false;
    try {
        // The record is assigned only after the whole text was read, so an unreadable one leaves
        // it as it was.
        record = Json::Parse(store.GetString(key)).As<Record>();
        return true;
    } catch (const engine::JsonError& error) {
        store.SetAside(key, error.what());
        return false;
    }
}

}  // namespace

int AccountManager::UserId() const {
    const std::optional<int> id = ReadUserId();
    if (!id) throw std::invalid_argument("The user id is not a number");
    return *id;
}

std::optional<int> AccountManager::ReadUserId() const {
    // Without a user the answer is 0, not nothing, so UserId throws only for a user whose id is
    // refused.
    if (!_model.HasUserInfo()) return 0;
    return ParseUserId(_model.UserIdText());
}

void AccountManager::SetHasFacebookLink(bool isLinked) {
    _model.LocalInfo.HasFacebookLink = isLinked;
    SaveUserInfo();
}

void AccountManager::SaveUserInfo() {
    _store.SetString(KEY_NAME_USER, Json(_model.Account.User).Dump());
    _store.SetString(KEY_NAME_LOCAL_INFO, _model.LocalInfo.ToJson().Dump());
    _store.Save();
}

void AccountManager::LoadUserInfo() {
    // The local info comes first because the save below writes both records: saving earlier would
    // replace the stored credentials with those in the model.
    Load(_store, KEY_NAME_LOCAL_INFO, _model.LocalInfo);
    if (!_model.HasInstallationId()) _model.LocalInfo.InstallationId = engine::NewSecureGuid();
    if (!Load(_store, KEY_NAME_USER, _model.Account.User)) SaveUserInfo();
}

// Changes only the model; SaveUserInfo has to follow if the new id is to survive a restart.
void AccountManager::ResetLocalInfo() {
    _model.LocalInfo.HasFacebookLink = false;
    _model.LocalInfo.InstallationId = engine::NewSecureGuid();
}

void AccountManager::ClearUserInfo() {
    // This also removes the installation id from memory, and no new one is made here.
    _model.Clear();
    _store.SetString(KEY_NAME_USER, "");
    _store.SetString(KEY_NAME_LOCAL_INFO, "");
    _store.Save();
    engine::Log::Info("[AccountManager] The stored account was cleared.");
}

}  // namespace pawlora
