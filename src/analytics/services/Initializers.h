#pragma once

#include <atomic>
#include <functional>
#include <optional>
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

/// Has the app-analytics service check its dependencies, once a run. The answer may come on a thread of the
/// service's; all that it does there is leave its status, which the main thread takes in at the network stage of the
/// frame after, as it takes in the network's results.
class FirebaseInitializer final : public engine::Object {
public:
    explicit FirebaseInitializer(AppAnalyticsSdk& sdk);

    /// Runs the callback once the service is ready, on the main thread: at once if it is, and otherwise when its
    /// answer is taken in, after those submitted before it. Never if the check fails.
    void SubmitFirebaseReadyState(std::function<void()> callback);

private:
    static constexpr int NoAnswer = -1;

    void TakeAnswer();

    /// The only member that the answer's thread touches.
    std::atomic<int> _answer = NoAnswer;
    std::optional<DependencyStatus> _status;
    std::vector<std::function<void()>> _waiting;
    engine::Subscription _watch;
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
    bool _isTrackingUninstalls = false;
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
