#pragma once

#include "analytics/collectors/FacebookAuthAnalytics.h"
#include "engine/core/Object.h"
#include "engine/core/Scope.h"

namespace pawlora {

struct SocialSettings;

/// Logs in to the social network and out of it. Linking the game's account is the backend manager's answer to
/// FacebookLoggedInSignal, and the LoginWatch tells the player how the login ended.
class FacebookManager final : public engine::IInitializable {
public:
    FacebookManager(SocialSdk& sdk, SocialSettings& settings, FacebookAuthAnalytics& analytics,
                    AccountManager& accounts, engine::SignalBus& signals);

    void Initialize() override;

    /// Ends in FacebookLoggedInSignal or FacebookLoginFailedSignal.
    void Login(SourceScreen source);
    void Logout();
    bool IsLoggedIn() const { return _isLoggedIn; }
    /// Logged in, and linked to the game's account: the progress is saved with it. A link that failed leaves the social
    /// network's yes without this.
    bool IsLinked() const;

    engine::Event<> OnInitCompleted;

private:
    void OnInitComplete();
    void OnLoginResult(const SocialLoginResult& result);
    void SaveToken();

    SocialSdk& _sdk;
    const SocialSettings& _settings;
    FacebookAuthAnalytics& _facebookAuthAnalytics;
    AccountManager& _accountManager;
    engine::SignalBus& _signalBus;
    SourceScreen _sourceScreen{};
    bool _isLoggedIn = false;
};

void InstallSocialLogin(engine::Scope& scope);

}  // namespace pawlora
