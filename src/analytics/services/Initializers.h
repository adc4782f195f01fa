#pragma once

#include <atomic>
#include <mutex>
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

    /// Runs the callback once the service is ready: at once on the caller's thread if it is, and otherwise on the
    /// thread that brings the service's answer, after those submitted before it. Never if the check fails.
    void SubmitFirebaseReadyState(std::function<void()> callback);

private:
    /// On the service's thread.
    void OnChecked(DependencyStatus status);

    /// Guards the three members below. No callback runs while it is held.
    std::mutex _mutex;
    DependencyStatus _status = DependencyStatus::UnavailableOther;
    std::vector<std::function<void()>> _waiting;
    /// The answer's thread is running the waiting callbacks, and takes on any that come meanwhile.
    bool _draining = false;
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
    void OnTokenReceived(const std::string& token);

    const AttributionSettings& _settings;
    AttributionSdk& _sdk;
    AppAnalyticsSdk& _appAnalytics;
    engine::Device& _device;
    /// Set on the thread that brings the app-analytics service's answer; the tokens come on the main thread.
    std::atomic<bool> _isTrackingUninstalls = false;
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
