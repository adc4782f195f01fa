/*
 * Fills one scope with everything that reports on the player, in four steps that only make
 * bindings or add to them. The build type is asked twice: once for the SDK initializers and once
 * for the trackers handed to PawloraAnalyticsManager. The ad service, the collectors and the
 * notifications are bound alike in every build. A new collector needs a line in InstallCollectors,
 * and a new tracker needs a place in the list of each build type that should use it.
 */
#include "analytics/InstallAnalytics.h"

#include "analytics/ads/DesktopAdMediation.h"
#include "analytics/collectors/AdAnalytics.h"
#include "analytics/collectors/AppsFlyerAnalyticsContainer.h"
#include "analytics/collectors/ChestAnalytics.h"
#include "analytics/collectors/FirstLoadingScreenAnalytics.h"
#include "analytics/collectors/PauseWindowAnalytics.h"
#include "analytics/collectors/SendPowerUpAnalyticsCommand.h"
#include "analytics/collectors/ShopAnalytics.h"
#include "analytics/notifications/NotificationOSController.h"
#include "analytics/notifications/NotificationOSWrapper.h"
#include "analytics/pipeline/PawloraAnalyticsManager.h"
#include "analytics/pipeline/Trackers.h"
#include "analytics/services/DesktopSdks.h"
#include "analytics/services/Initializers.h"
#include "app/config/ABTestManager.h"
#include "app/config/AppSettings.h"
#include "app/config/BuildTypeHelper.h"
#include "app/config/GameConfigModel.h"
#include "app/config/PawloraAppDataUtility.h"
#include "engine/platform/Device.h"
#include "engine/platform/notifications/Notifier.h"
#include "engine/storage/StoredSettings.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "net/backend/outside/ServiceJournal.h"
#include "net/backend/outside/SocialSdk.h"
#include "net/rest/AccountModel.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {
namespace {

using TrackerList = std::vector<AnalyticsTrackerBase*>;

// The settings block is bound as a value because the constructor of DesktopAdMediation takes a
// RewardedVideoSettings by reference. Code that wants ads asks for AdMediation and does not learn
// which class answers.
void InstallOutsideServices(Scope& scope, const Json& settings) {
    InstallDesktopSdks(scope);
    scope.BindValue(settings.Get<RewardedVideoSettings>("RewardedVideo"));
    scope.Bind<DesktopAdMediation>().As<AdMediation>();

    // Outside production these four initializers have no binding at all, so code that runs in
    // other builds must not depend on them. IronSource stays outside the condition and is bound
    // for every build type.
    if (BuildTypeHelper::IsProduction()) {
        scope.Bind<FirebaseInitializer>().NonLazy();
        scope.Bind<AppsFlyerInitializer>().NonLazy();
        scope.Bind<DevToDevInitializer>();
        scope.Bind<GameAnalyticsInitializer>();
    }
    scope.Bind<IronSourceInitializer>().NonLazy();
}

// Binds each tracker type, then a factory that gathers them into the manager's list. The list
// keeps the order of the template arguments: InstallPipeline<DebugAnalyticTracker,
// QuorvaneTracker> gives the debug tracker first.
template <class... Trackers>
void InstallPipeline(Scope& scope) {
    (scope.Bind<Trackers>(), ...);
    // The lambda holds the scope by reference, so it may run only while that scope is alive. The
    // list carries plain pointers, and the manager gets no ownership of the trackers through them.
    const auto makeManager = [&scope] {
        return scope.Create<PawloraAnalyticsManager>(TrackerList{&scope.Resolve<Trackers>()...});
    };
    scope.BindFactory<PawloraAnalyticsManager>(makeManager).NonLazy();
}

void InstallPipelineOfThisBuild(Scope& scope) {
    using namespace BuildTypeHelper;
    if (BUILD_TYPE() == BUILD_TYPE_PRODUCTION) {
        InstallPipeline<QuorvaneTracker, FacebookTracker, AppsFlyerTracker, DevToDevTracker, FirebaseTracker>(scope);
    } else if (BUILD_TYPE() == BUILD_TYPE_RELEASE) {
        InstallPipeline<DebugAnalyticTracker, QuorvaneTracker>(scope);
    } else if (BUILD_TYPE() == BUILD_TYPE_DEBUG) {
        InstallPipeline<QuorvaneTracker>(scope);
    } else {
        // Any other build type still gets a manager, with an empty tracker list, so classes that
        // need the manager can be built there too.
        InstallPipeline<>(scope);
    }
}

void InstallCollectors(Scope& scope) {
    scope.Bind<AdAnalytics>();
    scope.Bind<AppsFlyerAnalyticsContainer>();
    scope.Bind<FirstLoadingScreenAnalytics>();
    scope.Bind<PauseWindowAnalytics>();
    scope.Bind<SendPowerUpAnalyticsCommand>();
    scope.Bind<ShopAnalytics>();
    scope.Bind<StarChestAnalytics>();
    scope.Bind<AnimalChestAnalytics>();
}

void InstallNotifications(Scope& scope) {
    scope.Bind<EventOSHandler>();
    scope.Bind<NotificationOSWrapper>().As<INotificationOS>();
    scope.Bind<NotificationOSModel>();
    scope.Bind<NotificationOSController>().NonLazy();
}

}  // namespace

void InstallAnalytics(Scope& scope, const Json& settings) {
    InstallOutsideServices(scope, settings);
    InstallPipelineOfThisBuild(scope);
    InstallCollectors(scope);
    InstallNotifications(scope);
}

}  // namespace pawlora
