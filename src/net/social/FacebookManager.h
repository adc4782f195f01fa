#pragma once

#include <optional>

#include "analytics/collectors/FacebookAuthAnalytics.h"
#include "engine/core/Object.h"
#include "engine/core/Scope.h"

namespace pawlora {

class BackendManager;
struct SocialSettings;

/// Logs in to the social network and out of it. Linking the game's account is the backend manager's answer to
/// FacebookLoggedInSignal.
class FacebookManager final : public engine::IInitializable {
public:
    FacebookManager(SocialSdk& sdk, SocialSettings& settings, FacebookAuthAnalytics& analytics,
                    AccountManager& accounts, engine::SignalBus& signals, BackendManager& backend);

    void Initialize() override;

    /// Ends in FacebookLoggedInSignal or FacebookLoginFailedSignal.
    void Login(SourceScreen source);
    void Logout();
    bool IsLoggedIn() const { return _isLoggedIn; }

    /// Outlives the button of a login that stopped waiting for the backend, which may still finish that login.
    engine::Lifetime& KeepLateLogin() { return _lateLogin.emplace(); }
    void ForgetLateLogin() { _lateLogin.reset(); }
    /// A button that waits for a login announces its end itself.
    void SetLoginOnScreen(bool isOnScreen) { _isLoginOnScreen = isOnScreen; }

    engine::Event<> OnInitCompleted;

private:
    void OnInitComplete();
    void OnLoginResult(const SocialLoginResult& result);
    void SaveToken();
    void OnWentOverToAnotherAccount();

    SocialSdk& _sdk;
    const SocialSettings& _settings;
    FacebookAuthAnalytics& _facebookAuthAnalytics;
    AccountManager& _accountManager;
    engine::SignalBus& _signalBus;
    SourceScreen _sourceScreen{};
    bool _isLoggedIn = false;
    std::optional<engine::Lifetime> _lateLogin;
    bool _isLoginOnScreen = false;
    engine::Lifetime _backendEvents;
};

void InstallSocialLogin(engine::Scope& scope);

}  // namespace pawlora
