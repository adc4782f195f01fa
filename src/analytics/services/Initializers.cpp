/*
 * Starts the outside services in the order that each one needs. FirebaseInitializer is the centre:
 * it carries the answer of the dependency check from the service's thread to the main one through
 * an atomic, then runs the callbacks queued until then. AppsFlyerInitializer uses that queue to
 * learn when push tokens may be passed on. The others make their calls directly, and the
 * advertisement one goes on to forward pauses.
 */
#include "analytics/services/Initializers.h"

#include "analytics/ads/AdMediation.h"
#include "app/config/AppSettings.h"
#include "app/config/BuildTypeHelper.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

namespace pawlora {
namespace {

constexpr const char* PackageId = "example.pawlora";

}  // namespace

FirebaseInitializer::FirebaseInitializer(AppAnalyticsSdk& sdk) {
    _watch = engine::World::Current().On(engine::Stage::Network).Subscribe(*this, &FirebaseInitializer::TakeAnswer);
    // The status is stored as an int so that NoAnswer, -1, can stand beside Available, 0, and
    // UnavailableOther, 1. The release here pairs with the acquire in TakeAnswer.
    sdk.CheckAndFixDependencies(
        [this](DependencyStatus status) { _answer.store(static_cast<int>(status), std::memory_order_release); });
}

void FirebaseInitializer::SubmitFirebaseReadyState(std::function<void()> callback) {
    // While the queue is being run, a callback submitted from it waits for its turn behind the others.
    if (_status == DependencyStatus::Available && _waiting.empty()) return callback();
    _waiting.push_back(std::move(callback));
}

void FirebaseInitializer::TakeAnswer() {
    const int answer = _answer.load(std::memory_order_acquire);
    if (answer == NoAnswer) return;
    // One answer is all there is, so the polling stops whether the check passed or failed.
    _watch.Cancel();
    _status = static_cast<DependencyStatus>(answer);
    if (_status != DependencyStatus::Available) {
        return engine::Log::Error("[Analytics] App analytics cannot start: {}", engine::EnumName(*_status));
    }
    // Goes by index and reads the size anew each time, because a callback may submit another one,
    // and the push_back could invalidate iterators.
    for (size_t i = 0; i < _waiting.size(); ++i) {
        // Moved out first, as the vector may reallocate during the call and would take the running
        // function with it.
        const std::function<void()> callback = std::move(_waiting[i]);
        engine::Guarded(this, callback);
    }
    // Cleared only after the loop: until then the queue is not empty, which keeps late submissions
    // in order. From here on they run at once.
    _waiting.clear();
}

AppsFlyerInitializer::AppsFlyerInitializer(AttributionSettings& settings, FirebaseInitializer& appAnalyticsInitializer,
                                           AttributionSdk& sdk, AppAnalyticsSdk& appAnalytics, engine::Device& device)
    : _settings(settings), _sdk(sdk), _appAnalytics(appAnalytics), _device(device) {
    // The other initializer is captured by reference, so it has to live on into the next frame.
    OnNextFrame([this, &appAnalyticsInitializer] {
        SetData(PackageId);
        // Subscribed at once, and let through once the service is ready.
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
    _isTrackingUninstalls = true;
}

void AppsFlyerInitializer::OnTokenReceived(const std::string& token) {
    // A token that comes before the service is ready is dropped, not kept for later.
    if (_isTrackingUninstalls) _sdk.UpdateUninstallToken(token);
}

void DevToDevInitializer::Initialize() {
    // Comes first, so that the log is on while Initialize runs.
    _sdk.SetActiveLog(true);
    _sdk.Initialize(_settings.AndroidAppId, _settings.AndroidAppSecret);
}

IronSourceInitializer::IronSourceInitializer(AdMediationSettings& settings, AdMediation& ads, EventOSHandler& pauses)
    : _ads(ads) {
    ads.TrackNetworkState(true);
    ads.Init(settings.AppKey, {"rewardedvideo"});
    if (!BuildTypeHelper::IsProduction()) ads.ValidateIntegration();
    // Added last, so that no pause is passed on before Init has been called.
    pauses.AddToEventOnPause(*this);
}

void IronSourceInitializer::OnPause(bool isPaused) {
    _ads.OnApplicationPause(isPaused);
}

}  // namespace pawlora
