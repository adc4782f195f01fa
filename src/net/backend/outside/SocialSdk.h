#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace pawlora {

struct SocialLoginResult {
    bool Cancelled = false;
    std::string Error;
};

/// The social network. Its callbacks come on the main thread, in a later frame than the call.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual void Init(const std::string& appId, const std::string& locale, std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const engine::Json& parameters) = 0;

    /// A login lasts from one run to the next.
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual void LogOut() = 0;
};

}  // namespace pawlora
