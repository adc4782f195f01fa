#pragma once

#include <vector>

#include "analytics/notifications/EventOSHandler.h"
#include "analytics/services/OutsideSdks.h"
#include "engine/core/Scope.h"

namespace engine {
class Device;
}

// Each starts one outside service.
namespace pawlora {

class AdMediation;
struct AdMediationSettings;
struct AttributionSettings;
struct SecondAnalyticsSettings;

/// Has the app-analytics service check its dependencies, once a run.
class FirebaseInitializer {
public:
    explicit FirebaseInitializer(AppAnalyticsSdk& sdk);

    /// Runs the callback when the service is ready, at once if it is; never if its check fails.
    void SubmitFirebaseReadyState(std::function<void()> callback);

private:
    void OnChecked(DependencyStatus status);

    DependencyStatus _status = DependencyStatus::UnavailableOther;
    std::vector<std::function<void()>> _waiting;
};

/// Starts attribution in the first frame, and passes push tokens on to it so that it can notice an uninstall.
class AppsFlyerInitializer final : public engine::Object {
public:
    static constexpr const char* APPS_FLYER_TRACKER_CALLBACKS = "AttributionCallbacks";

    AppsFlyerInitializer(AttributionSettings& settings, FirebaseInitializer& appAnalyticsInitializer,
                         AttributionSdk& sdk, AppAnalyticsSdk& appAnalytics, engine::Device& device);

    std::string AppsFlyerId() const { return _sdk.InstallationId(); }

private:
    void SetData(const std::string& packageId);
    void InitializeUninstallTracking();
    void OnTokenReceived(const std::string& token) { _sdk.UpdateUninstallToken(token); }

    const AttributionSettings& _settings;
    AttributionSdk& _sdk;
    AppAnalyticsSdk& _appAnalytics;
    engine::Device& _device;
};

class DevToDevInitializer final : public engine::IInitializable {
public:
    DevToDevInitializer(SecondAnalyticsSettings& settings, SecondAnalyticsSdk& sdk) : _settings(settings), _sdk(sdk) {}

    void Initialize() override;

private:
    const SecondAnalyticsSettings& _settings;
    SecondAnalyticsSdk& _sdk;
};

class GameAnalyticsInitializer final : public engine::IInitializable {
public:
    explicit GameAnalyticsInitializer(ThirdAnalyticsSdk& sdk) : _sdk(sdk) {}

    void Initialize() override { _sdk.Initialize(); }

private:
    ThirdAnalyticsSdk& _sdk;
};

/// Starts the rewarded videos, and tells their service of every pause.
class IronSourceInitializer final : public engine::Object, public IOnPause {
public:
    IronSourceInitializer(AdMediationSettings& settings, AdMediation& ads, EventOSHandler& pauses);

    void OnPause(bool isPaused) override;

private:
    AdMediation& _ads;
};

}  // namespace pawlora
