#pragma once

#include "engine/core/Object.h"
#include "net/backend/outside/SocialSdk.h"

namespace engine {
class SecureSettings;
}

namespace pawlora {

class ServiceJournal;

/// The "Social" block of the settings.
struct SocialSettings {
    enum class Outcome { success, cancel, error };

    /// The app id of a build type stands at the position of its label.
    std::vector<std::string> AppLabels;
    std::vector<std::string> AppIds;
    /// How the desktop's logins end.
    Outcome LoginOutcome = Outcome::success;
    /// Who logs in on the desktop. Left empty, each installation is a person of its own.
    std::string AccessToken;

    void ReadJson(const engine::Json& json);
};

/// A social network of one: the same person logs in every time, without being asked anything.
class DesktopSocialSdk final : public engine::Object, public SocialSdk {
public:
    DesktopSocialSdk(SocialSettings& settings, engine::SecureSettings& store, ServiceJournal& journal)
        : _settings(settings), _store(store), _journal(journal) {}

    void Init(const std::string& appId, const std::string& locale, std::function<void()> onComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const engine::Json& parameters) override;

    bool IsLoggedIn() const override;
    std::string AccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> onResult) override;
    void LogOut() override;

private:
    SocialLoginResult FinishLogin();

    const SocialSettings& _settings;
    engine::SecureSettings& _store;
    ServiceJournal& _journal;
    bool _isInitialised = false;
};

}  // namespace pawlora
