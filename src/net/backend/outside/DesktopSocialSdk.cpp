/*
 * Plays the social network on the desktop, with the settings deciding how a login ends and the
 * secure store keeping it between runs. Calls that change something or report an event are first
 * written to the service journal. Init has to come before a login, since both FinishLogin and
 * IsLoggedIn check its flag. Completion callbacks are put off to the next frame, as the interface
 * promises.
 */
#include "net/backend/outside/DesktopSocialSdk.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/StoredSettings.h"
#include "net/backend/outside/ServiceJournal.h"

namespace pawlora {
namespace {

using engine::Json;

constexpr const char* ServiceName = "social";
constexpr const char* LoggedInKey = "DesktopSocial.LoggedIn";
constexpr const char* TokenKey = "DesktopSocial.Token";

}  // namespace

void SocialSettings::ReadJson(const Json& json) {
    json.Read("AppLabels", AppLabels);
    json.Read("AppIds", AppIds);
    json.Read("AccessToken", AccessToken);
    // A missing LoginOutcome means success, while an unknown word is an error. The accepted words
    // are the names of the enumerators themselves, so renaming one changes what the settings may
    // contain.
    const auto outcome = engine::ParseEnum<Outcome>(json.Get<std::string>("LoginOutcome", "success"));
    if (!outcome) throw engine::JsonError("LoginOutcome: expected success, cancel or error");
    LoginOutcome = *outcome;
}

void DesktopSocialSdk::Init(const std::string&, const std::string& locale, std::function<void()> onComplete) {
    _journal.Record(ServiceName, "Init", Json::Object({{"locale", locale}}));
    // Set at once, not with the callback, so a login stored by an earlier run is visible as soon
    // as Init returns.
    _isInitialised = true;
    OnNextFrame(std::move(onComplete));
}

void DesktopSocialSdk::ActivateApp() {
    _journal.Record(ServiceName, "ActivateApp");
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, const Json& parameters) {
    _journal.Record(ServiceName, "LogAppEvent", Json::Object({{"name", name}, {"parameters", parameters}}));
}

bool DesktopSocialSdk::IsLoggedIn() const {
    // Before Init the answer is false, even if the store holds a login.
    return _isInitialised && _store.GetBool(LoggedInKey);
}

std::string DesktopSocialSdk::AccessToken() const {
    // A token from the settings wins over the stored one. The login state is not looked at here.
    return _settings.AccessToken.empty() ? _store.GetString(TokenKey) : _settings.AccessToken;
}

void DesktopSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const SocialLoginResult&)> onResult) {
    _journal.Record(ServiceName, "LogIn", Json::Object({{"permissions", permissions}}));
    // The outcome is worked out in the next frame, not now, so an Init made between the two still
    // counts.
    OnNextFrame([this, onResult = std::move(onResult)] { onResult(FinishLogin()); });
}

SocialLoginResult DesktopSocialSdk::FinishLogin() {
    if (!_isInitialised) return {.Error = "The social network has not been initialised."};
    if (_settings.LoginOutcome == SocialSettings::Outcome::cancel) return {.Cancelled = true};
    if (_settings.LoginOutcome == SocialSettings::Outcome::error) return {.Error = "The login was refused."};

    // The token is made at the first successful login and then kept. LogOut clears only the
    // logged-in flag, so the next login is the same person again.
    if (!_store.HasKey(TokenKey)) _store.SetString(TokenKey, engine::NewSecureGuid());
    _store.SetBool(LoggedInKey, true);
    _store.Save();
    // An empty result, neither cancelled nor with an error text, is what success looks like.
    return {};
}

void DesktopSocialSdk::LogOut() {
    _journal.Record(ServiceName, "LogOut");
    _store.SetBool(LoggedInKey, false);
    _store.Save();
}

}  // namespace pawlora
