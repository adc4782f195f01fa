#include "analytics/services/Initializers.h"

#include "analytics/ads/AdMediation.h"
#include "app/config/AppSettings.h"
#include "app/config/BuildTypeHelper.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace pawlora {
namespace {

constexpr const char* PackageId = "example.pawlora";

}  // namespace

FirebaseInitializer::FirebaseInitializer(AppAnalyticsSdk& sdk) {
    sdk.CheckAndFixDependencies([this](DependencyStatus status) { OnChecked(status); });
}

void FirebaseInitializer::SubmitFirebaseReadyState(std::function<void()> callback) {
    {
        const std::scoped_lock lock(_mutex);
        if (_status != DependencyStatus::Available || _draining) return _waiting.push_back(std::move(callback));
    }
    callback();
}

void FirebaseInitializer::OnChecked(DependencyStatus status) {
    std::unique_lock lock(_mutex);
    _status = status;
    if (status != DependencyStatus::Available) {
        lock.unlock();
        return engine::Log::Error("[Analytics] App analytics cannot start: {}", engine::EnumName(status));
    }
    _draining = true;
    while (!_waiting.empty()) {
        const std::vector<std::function<void()>> ready = std::exchange(_waiting, {});
        lock.unlock();
        for (const std::function<void()>& callback : ready) callback();
        lock.lock();
    }
    _draining = false;
}

AppsFlyerInitializer::AppsFlyerInitializer(AttributionSettings& settings, FirebaseInitializer& appAnalyticsInitializer,
                                           AttributionSdk& sdk, AppAnalyticsSdk& appAnalytics, engine::Device& device)
    : _settings(settings), _sdk(sdk), _appAnalytics(appAnalytics), _device(device) {
    OnNextFrame([this, &appAnalyticsInitializer] {
        SetData(PackageId);
        // The subscription is made here on the main thread, where the tokens come; the service's answer, which may
        // come on a thread of its own, only lets them through.
        _appAnalytics.TokenReceived.Subscribe(*this, &AppsFlyerInitializer::OnTokenReceived);
        appAnalyticsInitializer.SubmitFirebaseReadyState([this] { InitializeUninstallTracking(); });
    });
}

void AppsFlyerInitializer::SetData(const std::string& packageId) {
    _sdk.SetIsDebug(false);
    _sdk.SetIsSandbox(false);
    _sdk.SetAppId(packageId);
    _sdk.Init(_settings.DeveloperKey, APPS_FLYER_TRACKER_CALLBACKS);
    _sdk.SetCustomerUserId(_device.UniqueId());
}

void AppsFlyerInitializer::InitializeUninstallTracking() {
    _isTrackingUninstalls.store(true, std::memory_order_release);
}

void AppsFlyerInitializer::OnTokenReceived(const std::string& token) {
    if (_isTrackingUninstalls.load(std::memory_order_acquire)) _sdk.UpdateUninstallToken(token);
}

void DevToDevInitializer::Initialize() {
    _sdk.SetActiveLog(true);
    _sdk.Initialize(_settings.AndroidAppId, _settings.AndroidAppSecret);
}

IronSourceInitializer::IronSourceInitializer(AdMediationSettings& settings, AdMediation& ads, EventOSHandler& pauses)
    : _ads(ads) {
    ads.TrackNetworkState(true);
    ads.Init(settings.AppKey, {"rewardedvideo"});
    if (!BuildTypeHelper::IsProduction()) ads.ValidateIntegration();
    pauses.AddToEventOnPause(*this);
}

void IronSourceInitializer::OnPause(bool isPaused) {
    _ads.OnApplicationPause(isPaused);
}

}  // namespace pawlora
