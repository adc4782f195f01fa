/*
 * Combines the result of a social login with the state of the SDK and of the player's account, and
 * reports the attempt as signals. Nothing is stored between attempts.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "net/backend/outside/SocialSdk.h"

namespace pawlora {

class AccountManager;

/// Where a social login was started.
enum class SourceScreen { Settings, Pregame };

class FacebookAuthAnalytics {
public:
    // Sent in lower case, so Success is reported as "success"; renaming an enumerator changes the
    // reports.
    enum class Status { Success, Cancel, Error };

    FacebookAuthAnalytics(engine::SignalBus& signals, SocialSdk& sdk, AccountManager& accounts)
        : _signals(signals), _sdk(sdk), _accounts(accounts) {}

    /// Called after every attempt.
    void SendLoginEvent(const SocialLoginResult& result, SourceScreen source);
    void SendRegistrationEvent(const char* eventName, const std::string& prefix);

private:
    Status StatusOf(const SocialLoginResult& result) const;

    engine::SignalBus& _signals;
    SocialSdk& _sdk;
    // Asked as well as the SDK, because a Facebook login alone does not count as a success.
    AccountManager& _accounts;
};

}  // namespace pawlora
