/*
 * Starts the social SDK with the app id that fits the build, then turns the SDK's reply to a login
 * into one of two signals and an analytics event. The access token goes to the account manager
 * before the success signal fires, so whoever answers the signal can already use it. The flag
 * _isLoggedIn is this class's own record, raised from the SDK's answers and cleared by Logout.
 */
#include "net/social/FacebookManager.h"

#include <algorithm>

#include "app/config/BuildTypeHelper.h"
#include "contracts/SocialSignals.h"
#include "engine/core/Log.h"
#include "net/backend/BackendManager.h"
#include "net/backend/outside/DesktopSocialSdk.h"
#include "net/rest/AccountManager.h"
#include "net/social/LoginWatch.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {
namespace {

namespace Log = engine::Log;

const std::vector<std::string> PERMISSIONS{"public_profile", "email"};

}  // namespace

FacebookManager::FacebookManager(SocialSdk& sdk, SocialSettings& settings, FacebookAuthAnalytics& analytics,
                                 AccountManager& accounts, engine::SignalBus& signals)
    : _sdk(sdk),
      _settings(settings),
      _facebookAuthAnalytics(analytics),
      _accountManager(accounts),
      _signalBus(signals) {}

void FacebookManager::Initialize() {
    const std::string& label = BuildTypeHelper::BUILD_TYPE();
    const std::size_t index = std::ranges::find(_settings.AppLabels, label) - _settings.AppLabels.begin();
    // Labels and ids are matched by position. An unknown label gives an index equal to the number
    // of labels, and taking the shorter length also refuses a label without an id: with 3 labels
    // and 2 ids, index 2 stops here. The SDK is then not initialised and OnInitCompleted does not
    // fire.
    if (index >= std::min(_settings.AppLabels.size(), _settings.AppIds.size())) {
        return Log::Error("[FacebookManager] App with name:{} does not exist in FacebookSettings!", label);
    }
    _sdk.Init(_settings.AppIds[index], "en_US", [this] { OnInitComplete(); });
}

void FacebookManager::OnInitComplete() {
    _sdk.ActivateApp();
    // Token and flag are set before OnInitCompleted, so its listeners already see a login that the
    // SDK has kept.
    if (_sdk.IsLoggedIn()) {
        _isLoggedIn = true;
        SaveToken();
    }
    OnInitCompleted.Invoke();
}

void FacebookManager::Login(SourceScreen source) {
    _sourceScreen = source;
    _sdk.LogInWithReadPermissions(PERMISSIONS, [this](const SocialLoginResult& result) { OnLoginResult(result); });
}

void FacebookManager::OnLoginResult(const SocialLoginResult& result) {
    Log::Info("[FacebookManager] Cancelled: {}, Error: {:?}", result.Cancelled, result.Error);
    const bool isSuccess = _sdk.IsLoggedIn() && !result.Cancelled && result.Error.empty();
    if (isSuccess) {
        Log::Info("[FacebookManager] Logged In!");
        SaveToken();
        _isLoggedIn = true;
    }
    // Without a logged-in game account the failure signal fires, although the token is saved and
    // _isLoggedIn stays true.
    if (isSuccess && _accountManager.IsLoggedIn()) {
        _signalBus.Fire<FacebookLoggedInSignal>();
    } else {
        _signalBus.Fire<FacebookLoginFailedSignal>();
    }
    _facebookAuthAnalytics.SendLoginEvent(result, _sourceScreen);
}

void FacebookManager::Logout() {
    _sdk.LogOut();
    _isLoggedIn = false;
}

bool FacebookManager::IsLinked() const {
    return _isLoggedIn && _accountManager.HasFacebookLink();
}

void FacebookManager::SaveToken() {
    _accountManager.SetFacebookToken(_sdk.AccessToken());
}

void InstallSocialLogin(engine::Scope& scope) {
    scope.Bind<FacebookAuthAnalytics>();
    scope.Bind<FacebookManager>();
    // From the start: a login that no screen waits for may go over to another account.
    scope.Bind<LoginWatch>().NonLazy();
}

}  // namespace pawlora
